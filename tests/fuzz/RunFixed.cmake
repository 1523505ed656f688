# A short fuzzing run that tries the same inputs on a quiet machine and a loaded one: a fixed seed and number of runs,
# no time limit, the plain schedule (the entropic one weighs inputs by how long they took), no re-reading of the
# corpus on a timer, an empty folder for what it finds, so that no run starts from what the one before found, and the
# same addresses each time (setarch -R), as the values that guide mutation include compared pointers.
#   cmake -DFUZZER=program -DFOUND=folder -DCORPUS=folder -DRUNS=N -P RunFixed.cmake
find_program(SETARCH setarch REQUIRED)
file(REMOVE_RECURSE ${FOUND})
file(MAKE_DIRECTORY ${FOUND})
execute_process(COMMAND ${SETARCH} -R ${FUZZER} -seed=1 -runs=${RUNS} -entropic=0 -reload=0 -print_final_stats=1
                        ${FOUND} ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} stopped on an input (${result}); it is kept in the working folder as crash-*")
endif()
