# Only doctest's own folder: the cross compiler must not see this machine's other headers.
find_path(DOCTEST_FOLDER doctest.h PATHS /usr/include/doctest REQUIRED)
add_library(doctest_main STATIC support/doctest_main.cpp)
target_include_directories(doctest_main SYSTEM PUBLIC ${DOCTEST_FOLDER})
target_compile_definitions(doctest_main PUBLIC
  DOCTEST_CONFIG_NO_MULTITHREADING DOCTEST_CONFIG_SUPER_FAST_ASSERTS)

# A start under Wine is dear, so CTest runs a whole suite as one test.
function(add_suite subject)
  cmake_parse_arguments(suite "" "" "SOURCES;LINK" ${ARGN})
  add_program(${subject}_test ${suite_SOURCES})
  target_link_libraries(${subject}_test PRIVATE doctest_main ${suite_LINK})
  add_test(NAME ${subject} COMMAND ${subject}_test)
endfunction()

add_suite(common SOURCES
  common/conversion_test.cpp
  common/ini_test.cpp
  common/random_test.cpp
  common/text_test.cpp)

add_suite(json LINK json SOURCES
  json/document_test.cpp
  json/edit_test.cpp
  json/large_input_test.cpp
  json/merge_test.cpp
  json/node_test.cpp
  json/parser_test.cpp
  json/path_test.cpp
  json/writer_test.cpp)

add_suite(dictionary LINK dictionary SOURCES
  dictionary/serialized_form_test.cpp
  dictionary/typed_hash_table_test.cpp)

add_suite(host LINK host SOURCES host/host_api_test.cpp)

add_suite(plugin LINK plugin SOURCES
  plugin/data_folder_test.cpp
  plugin/group_commands_test.cpp
  plugin/lifecycle_test.cpp)
# In GBK the second byte of 乗 is a backslash, which the plug-in must not take for the end of the host's folder.
set_target_properties(plugin_test PROPERTIES OUTPUT_NAME plugin_乗_test)

# A run-time error ends the process, so each one is a run of its own, judged from outside.
add_program(runtime_error plugin/runtime_error.cpp support/${backEnd}/sabotage.cpp)
function(add_runtime_error_test program failure reason)
  add_test(NAME ${program}.${failure}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/plugin/expect_runtime_error ${reason}
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}> ${failure})
endfunction()
add_runtime_error_test(runtime_error memory 内存不足)

if(WIN32)
  add_runtime_error_test(runtime_error BCryptGenRandom 无法取得安全的随机数)
  add_runtime_error_test(runtime_error BCryptHashData 无法计算验证码的摘要)
  add_runtime_error_test(runtime_error BCryptFinishHash 无法计算验证码的摘要)

  add_program(runtime_error_beside_libgcc
    plugin/runtime_error.cpp support/windows/sabotage.cpp support/windows/shared_libgcc.cpp)
  find_file(SHARED_LIBGCC libgcc_s_dw2-1.dll PATHS ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES} REQUIRED)
  file(COPY ${SHARED_LIBGCC} DESTINATION runtime_error_beside_libgcc)
  add_runtime_error_test(runtime_error_beside_libgcc memory 内存不足)

  add_suite(library SOURCES plugin/library_test.cpp)
  add_program(demo demo/demo.cpp)
else()
  add_runtime_error_test(runtime_error getrandom 无法取得安全的随机数)
endif()
