# Helpers shared by every folder: one object library per folder, one test
# binary per folder.

set(VB_ROOT ${CMAKE_SOURCE_DIR})
# Screen tests run on a display of their own that Xvfb numbers itself:
# tests started together never race for one.
set(VB_XVFB ${VB_ROOT}/test/support/xvfb.sh)

# vb_object_library(<name> <sources...>): an object library of one folder,
# compiled with the repository root as include root.
function(vb_object_library name)
    set(fontes ${ARGN})
    if(NOT fontes)
        # A folder whose first sources have not landed yet still links.
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_vazio.cpp "")
        set(fontes ${CMAKE_CURRENT_BINARY_DIR}/${name}_vazio.cpp)
    endif()
    add_library(${name} OBJECT ${fontes})
    target_include_directories(${name} PUBLIC ${VB_ROOT})
    target_compile_definitions(${name} PUBLIC ${VB_COMPILE_DEFINITIONS})
endfunction()

# vb_shared_library(<name> <sources...>): a shared library of one folder
# (the stand-ins of outside libraries).
function(vb_shared_library name)
    set(fontes ${ARGN})
    if(NOT fontes)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_vazio.cpp "")
        set(fontes ${CMAKE_CURRENT_BINARY_DIR}/${name}_vazio.cpp)
    endif()
    add_library(${name} SHARED ${fontes})
    target_include_directories(${name} PUBLIC ${VB_ROOT})
endfunction()

# Every test carries one label of its kind, so that `ctest -L <kind>` runs
# each kind alone: unidade (no process, no display), processos (forks or
# starts programs), xvfb (a display), e2e (a program driven end to end).

# vb_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]):
# one GoogleTest binary for a folder, registered with CTest, every test of it
# carrying the labels (default unidade; processos when any of its tests
# forks or starts a program). Tests that need the repository's data files
# find the root in VB_SOURCE_DIR.
function(vb_test name)
    if(NOT VB_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT T_SOURCES)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE ${VB_ROOT})
    target_compile_definitions(${name} PRIVATE VB_SOURCE_DIR="${VB_ROOT}"
        VB_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_link_libraries(${name} PRIVATE ${T_LIBS} vb_test_support
        GTest::gmock vb_test_main Threads::Threads)
    if(NOT T_LABELS)
        set(T_LABELS unidade)
    endif()
    set(propriedades ENVIRONMENT "VB_SOURCE_DIR=${VB_ROOT}" LABELS "${T_LABELS}")
    # Parameter values stay out of test names: some print as raw bytes.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ${propriedades})
endfunction()

# vb_add_test(<label> NAME <name> COMMAND <command...> [...]): add_test with
# the test's kind as its label.
function(vb_add_test rotulo)
    add_test(${ARGN})
    cmake_parse_arguments(A "" "NAME" "" ${ARGN})
    set_tests_properties(${A_NAME} PROPERTIES LABELS ${rotulo})
endfunction()

# vb_e2e(<name>): the properties of an end-to-end test under a virtual
# display. Each test has its own settings folder, display and server port,
# so two can run at once; more than two would only slow each other's
# programs on a small machine. They run in two lanes of one-at-a-time
# (a lock each), beside the other tests and first: they are the longest
# chains of the suite. VB_E2E_PISTA2 lists the tests of the second lane,
# chosen so the two lanes take about the same time.
set(VB_E2E_PISTA2 vbresumo_e2e vbcaixa_menufiscal_e2e vbcaixa_relatorios_e2e vbnotas_e2e
    davcomum_pvdav_faturado_e2e vbcaixa_posicao_e2e vboficina_e2e vbpivo_operador_e2e
    vbcaixa_cartao_cancelado_e2e vbcaixa_recuperacao_e2e)
function(vb_e2e name)
    set(trava vb_e2e_1)
    if(name IN_LIST VB_E2E_PISTA2)
        set(trava vb_e2e_2)
    endif()
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${trava} COST 100000 TIMEOUT 900
        SKIP_RETURN_CODE 77 LABELS e2e)
endfunction()
