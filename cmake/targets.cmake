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

# Runs moc, and precompiles the headers that nearly every widget file needs.
function(tarvone_uses_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_precompile_headers(${target} PRIVATE <algorithm> <cmath> <functional> <optional> <vector>
                            <QApplication> <QBoxLayout> <QDialog> <QLabel> <QLineEdit> <QPainter>
                            <QPushButton> ${ARGN})
endfunction()
