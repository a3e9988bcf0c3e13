# The release as the Debian changelog (data/changelog) records it: its top
# entry names the version being built (the project's, with the package's
# revision), the date of the release and who made it. The package, its
# AppStream metainfo and the manual pages take them from here.
#
# Sets TOLVANE_DEB_REVISION (the "1" of 1.06-1), TOLVANE_MAINTAINER
# ("Name <address>"), TOLVANE_RELEASE_DATE (YYYY-MM-DD) and
# TOLVANE_RELEASE_EPOCH (its midnight, UTC, in seconds since 1970).
set(_changelog ${PROJECT_SOURCE_DIR}/data/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})
file(STRINGS ${_changelog} _top LIMIT_COUNT 1)
if(NOT _top MATCHES "^tolvane \\(([^)-]+)-([^)]+)\\) ")
  message(FATAL_ERROR "data/changelog: the first line names no version: '${_top}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog: the top entry is for version ${CMAKE_MATCH_1}, the project's is "
                      "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION} (dch -v ${PROJECT_VERSION}-1)")
endif()
set(TOLVANE_DEB_REVISION ${CMAKE_MATCH_2})

file(STRINGS ${_changelog} _trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _trailer MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "data/changelog: the top entry's last line is not ' -- NAME <ADDRESS>  DATE': '${_trailer}'")
endif()
set(TOLVANE_MAINTAINER "${CMAKE_MATCH_1}")
set(_day ${CMAKE_MATCH_2})
set(_year ${CMAKE_MATCH_4})
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${CMAKE_MATCH_3} _month)
math(EXPR _month "${_month} + 1")
math(EXPR _mm "100 + ${_month}")
math(EXPR _dd "100 + ${_day}")
string(SUBSTRING ${_mm} 1 2 _mm)
string(SUBSTRING ${_dd} 1 2 _dd)
set(TOLVANE_RELEASE_DATE "${_year}-${_mm}-${_dd}")

# Days since 1970-01-01 of a proleptic Gregorian date (the civil-from-days
# algorithm turned round), for SOURCE_DATE_EPOCH.
if(_month LESS_EQUAL 2)
  math(EXPR _y "${_year} - 1")
  math(EXPR _mp "${_month} + 9")
else()
  set(_y ${_year})
  math(EXPR _mp "${_month} - 3")
endif()
math(EXPR _era "${_y} / 400")
math(EXPR _yoe "${_y} - ${_era} * 400")
math(EXPR _doy "(153 * ${_mp} + 2) / 5 + ${_day} - 1")
math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
math(EXPR TOLVANE_RELEASE_EPOCH "(${_era} * 146097 + ${_doe} - 719468) * 86400")
