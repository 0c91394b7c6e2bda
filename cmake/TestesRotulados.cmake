# Fails when a registered test carries none of the four kinds' labels.
# Run as: cmake -DCTEST=<ctest> -DBUILD=<build folder> -P TestesRotulados.cmake
execute_process(COMMAND ${CTEST} -N -LE "^(unidade|processos|xvfb|e2e)$"
    WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE saida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest -N failed: ${saida}")
endif()
if(NOT saida MATCHES "Total Tests: 0")
    message(FATAL_ERROR "tests without a kind's label:\n${saida}")
endif()
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE todos)
if(todos MATCHES "Total Tests: 0")
    message(FATAL_ERROR "no tests listed: ${todos}")
endif()
