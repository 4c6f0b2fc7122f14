"""The picture loading's tests and the pictures they read: corpus.py holds the
valid BMPs and the damaged ones with the reason each is refused (the fuzzer's
seeds too: scripts/lib/python -m picture.corpus DIRECTORY)."""
