/*
 * Turns a BMP's first bytes into a verdict, then its whole bytes into an image. Headers are read
 * and judged before any pixel is decoded, and the header read then travels inside the
 * PictureHeader, so decoding does not parse it again. The probe's path does both steps in one call
 * and keeps only the refusal.
 */
#include "picture/bmp_picture.h"

#include "picture/bmp_decoder.h"
#include "picture/bmp_structure.h"
#include "picture/picture_bounds.h"

namespace
{

PictureHeader Refused(std::string why)
{
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::Refused;
    header.refusal = std::move(why);
    return header;
}

} // namespace

PictureHeader HoldToTheLargestBmp(long long fileSize)
{
    // No picture the check lets through comes in a longer file.
    if (fileSize > MAX_BMP_FILE_SIZE)
        return Refused("the file is " + std::to_string(fileSize) + " bytes, larger than any picture it may hold");
    PictureHeader header;
    header.verdict = PictureHeader::Verdict::Sound;
    return header;
}

PictureHeader ReadBmpFileHeader(const unsigned char* data, std::size_t size, long long fileSize)
{
    const BmpHeader bmp = ReadBmpHeader(data, size);
    const BmpJudgement judgement = JudgeBmpHeader(bmp, static_cast<std::size_t>(fileSize));
    // Headers left to the reader go on too: 2 bits per pixel ends the judging at row 7, before row
    // 27 weighs the file's length, so the fixed limit below must bound it.
    if (judgement.verdict == BmpHeaderVerdict::Refused)
        return Refused(judgement.refusal.reason);
    PictureHeader header = HoldToTheLargestBmp(fileSize);
    header.bmp = bmp;
    return header;
}

wxImage DecodeBmpFile(const unsigned char* data, std::size_t size, const PictureHeader& header,
                      std::string& refusal)
{
    BmpDecoding decoding = DecodeBmp(data, size, header.bmp);
    // Overwrites whatever the caller's string held.
    refusal = decoding.refusal.reason;
    return decoding.image;
}

BmpRefusal FindBmpDamage(const unsigned char* data, std::size_t size)
{
    const BmpHeader header = ReadBmpHeader(data, size);
    const BmpJudgement judgement = JudgeBmpHeader(header, size);
    // Headers left to the reader also return here, undecoded, with the default refusal, since only
    // a Refused verdict fills it in.
    if (judgement.verdict != BmpHeaderVerdict::Sound)
        return judgement.refusal;
    return DecodeBmp(data, size, header).refusal;
}
