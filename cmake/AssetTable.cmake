# tl_add_asset_table(target SOURCE_DIR dir NAMESPACE name [GLOBAL_SCRIPTS file...]):
# a static library holding the files below `dir` as an embedded asset table, with
# name::asset_table() and name::embedded_assets() declared in "name/embedded_assets.h".
# The table is generated again whenever a file below `dir` changes, appears or goes away.
function(tl_add_asset_table target)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;NAMESPACE" "GLOBAL_SCRIPTS" ${ARGN})
  # Folders are dependencies too: their time stamps change when a file is removed, which a list
  # of files alone would not notice.
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES true "${ARG_SOURCE_DIR}/*")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(header ${out}/${ARG_NAMESPACE}/embedded_assets.h)
  set(source ${out}/${ARG_NAMESPACE}/embedded_assets.cpp)
  set(global_args)
  foreach(script ${ARG_GLOBAL_SCRIPTS})
    list(APPEND global_args --global-script ${script})
  endforeach()
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND asset_table_gen --input ${ARG_SOURCE_DIR} --namespace ${ARG_NAMESPACE}
            --header ${header} --header-include ${ARG_NAMESPACE}/embedded_assets.h
            --source ${source} ${global_args}
    DEPENDS asset_table_gen ${ARG_SOURCE_DIR} ${inputs} ${ARG_GLOBAL_SCRIPTS}
    COMMENT "Packing ${ARG_SOURCE_DIR} into ${target}"
    VERBATIM)
  add_library(${target} STATIC ${source} ${header})
  target_include_directories(${target} PUBLIC ${out})
  target_link_libraries(${target} PUBLIC tl_asset_table)
endfunction()
