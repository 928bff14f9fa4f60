# Every target of ours compiles with the same warnings; third-party headers come in as SYSTEM.
function(tessaline_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
                                             -Wnon-virtual-dtor -Wcast-align)
endfunction()
