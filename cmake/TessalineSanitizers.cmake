# The test build runs every binary under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report aborts the process, so a sanitizer finding fails its test.
if(TESSALINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
