# tl_embed_file(OUTPUT_CPP SYMBOL FILE): writes a source that defines
#   extern const unsigned char SYMBOL[]; extern const std::size_t SYMBOL_size;
# holding the file's bytes, regenerated when the file changes.
function(tl_embed_file output symbol input)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    VERBATIM)
endfunction()
