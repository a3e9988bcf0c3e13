# Turns a manual page in scdoc's markup into compressed roff:
#   cmake -DSCDOC=... -DSOURCE=NAME.1.scd -DOUTPUT=NAME.1.gz -DVERSION=... -DDATE_EPOCH=... -P BuildManPage.cmake
# @VERSION@ in the page becomes the program's version; the page's date is
# DATE_EPOCH's.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE} text)
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
set(markup ${OUTPUT}.scd)
set(roff ${OUTPUT}.roff)
file(WRITE ${markup} "${text}")
set(ENV{SOURCE_DATE_EPOCH} ${DATE_EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${markup} OUTPUT_FILE ${roff} ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "scdoc refuses ${SOURCE}: ${error}")
endif()
execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${roff} OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${roff}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${markup} ${roff})
