# Writes a gzipped man page from its roff template. A template may hold @HELP@, which becomes the
# program's own --help text as a verbatim block, so that the page lists the options the program
# really has.
#   cmake -DTEMPLATE=... -DOUTPUT=....1.gz -DVERSION=... [-DPROGRAM=...] -P man_page.cmake
set(HELP "")
if(DEFINED PROGRAM)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --help
                    OUTPUT_VARIABLE HELP ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR HELP STREQUAL "")
        message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
    endif()
    # roff: a backslash is \e, a hyphen in an option is a minus sign, and a line that starts with
    # a dot or an apostrophe is text, not a request.
    string(REPLACE "\\" "\\e" HELP "${HELP}")
    string(REPLACE "-" "\\-" HELP "${HELP}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" HELP "${HELP}")
    string(REGEX REPLACE "\n+$" "" HELP "${HELP}")
endif()
configure_file(${TEMPLATE} ${OUTPUT}.roff @ONLY)
execute_process(COMMAND gzip -9 -n -c ${OUTPUT}.roff OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${OUTPUT}")
endif()
file(REMOVE ${OUTPUT}.roff)
