# Every source below a folder belongs to that folder's target.
function(tarvone_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# tarvone_layer(<folder> [<library>...]): the library tarvone_<folder>.
function(tarvone_layer folder)
  tarvone_sources(sources ${folder})
  add_library(tarvone_${folder} STATIC ${sources})
  target_include_directories(tarvone_${folder} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tarvone_${folder} PUBLIC ${ARGN})
endfunction()
