add_program(bench bench/bench.cpp)
target_link_libraries(bench PRIVATE plugin)
