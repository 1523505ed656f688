# Plays a journey twice, each time in a process of its own, and checks that every `hash` step printed the same both
# times: on the virtual clock with the seeded random source, the same input gives the same result.
#   cmake -DRUNNER=velk-journey -DJOURNEY=file.journey -P SameTwice.cmake
foreach(run 1 2)
    execute_process(COMMAND ${RUNNER} ${JOURNEY} --gtest_brief=1 OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Run ${run} of ${JOURNEY} failed:\n${output}\n${errors}")
    endif()
    string(REGEX MATCHALL "\nhash [^:\n]+: [0-9a-f]+" hashes${run} "${output}")
endforeach()
if(NOT hashes1)
    message(FATAL_ERROR "${JOURNEY} printed no hash")
endif()
if(NOT hashes1 STREQUAL hashes2)
    message(FATAL_ERROR "The two runs differ:\nfirst:${hashes1}\nsecond:${hashes2}")
endif()
message(STATUS "Both runs printed:${hashes1}")
