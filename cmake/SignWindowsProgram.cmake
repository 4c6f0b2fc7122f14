# Run by CPack after it has installed (and stripped) the files to package and
# before it zips them: signs frontend.exe with Authenticode when
# scripts/package was given a certificate. Stripping after signing would
# break the signature, so it happens here and nowhere earlier.
#
# From the environment: FRONTEND_SIGN_PKCS12 (the certificate),
# FRONTEND_SIGN_PASSWORD_FILE (its password, read by osslsigncode itself so
# that it never appears on a command line) and FRONTEND_SIGN_TIMESTAMP
# (optional RFC 3161 timestamp server).
if(NOT DEFINED ENV{FRONTEND_SIGN_PKCS12} OR "$ENV{FRONTEND_SIGN_PKCS12}" STREQUAL "")
  return()
endif()

file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*frontend.exe")
if(NOT programs)
  message(FATAL_ERROR "No frontend.exe to sign below ${CPACK_TEMPORARY_DIRECTORY}")
endif()

set(timestamp)
if(NOT "$ENV{FRONTEND_SIGN_TIMESTAMP}" STREQUAL "")
  set(timestamp -ts "$ENV{FRONTEND_SIGN_TIMESTAMP}")
endif()

foreach(program IN LISTS programs)
  execute_process(
    COMMAND osslsigncode sign -pkcs12 "$ENV{FRONTEND_SIGN_PKCS12}" -readpass "$ENV{FRONTEND_SIGN_PASSWORD_FILE}"
            -h sha256 -n "Yorvex front end" ${timestamp} -in "${program}" -out "${program}.signed"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE "${program}.signed")
    message(FATAL_ERROR "Signing ${program} failed:\n${output}")
  endif()
  file(RENAME "${program}.signed" "${program}")
  message(STATUS "Signed ${program}")
endforeach()
