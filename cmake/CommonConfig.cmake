# One interface target carries what every target of the project shares: the language
# standard, the warnings, Qt's safety switches and the optional sanitizers.
option(WATTLORE_WERROR "Treat warnings as errors" OFF)
option(WATTLORE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(wattlore_common INTERFACE)
target_compile_features(wattlore_common INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(wattlore_common INTERFACE -Wall -Wextra -Wpedantic
  -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual)
if(WATTLORE_WERROR)
  target_compile_options(wattlore_common INTERFACE -Werror)
endif()
# A unity build (CMAKE_UNITY_BUILD, the test build's) compiles each source as an include of a
# batch file, and GCC then takes a test fixture in an anonymous namespace for a type of a
# header that its test classes must not derive from. Each source is still its own unit.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(wattlore_common INTERFACE -Wno-subobject-linkage)
endif()

target_compile_definitions(wattlore_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(WATTLORE_SANITIZE)
  target_compile_options(wattlore_common INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wattlore_common INTERFACE -fsanitize=address,undefined)
endif()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt, in
# name order, except those named in the arguments. Lets each area of a folder keep its
# own list of files.
function(wattlore_add_subdirectories)
  file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(NOT child IN_LIST ARGN AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Precompiled headers. Nearly every source of the Qt targets includes the same Qt (and, in
# tests, GoogleTest) headers, and parsing them costs more than compiling the source itself;
# with these lists each target parses them once. Off by default until every target has been
# built with them under -Werror and the sanitizers; off also shows a source that forgot an
# include.
option(WATTLORE_PCH "Precompile the common Qt and GoogleTest headers of each Qt target" OFF)

set(WATTLORE_PCH_CORE
  <algorithm> <array> <functional> <memory> <optional> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList>)
set(WATTLORE_PCH_WIDGETS ${WATTLORE_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QLabel>
  <QLineEdit> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QTabWidget> <QVBoxLayout>
  <QWidget>)
set(WATTLORE_PCH_TESTS ${WATTLORE_PCH_WIDGETS} <QTemporaryDir> <gtest/gtest.h>)
set(WATTLORE_PCH_GTEST <algorithm> <array> <memory> <string> <vector> <gtest/gtest.h>)

# wattlore_precompile_headers(<target> CORE|WIDGETS|TESTS|GTEST): the target precompiles that list.
function(wattlore_precompile_headers target list)
  if(WATTLORE_PCH)
    target_precompile_headers(${target} PRIVATE ${WATTLORE_PCH_${list}})
  endif()
endfunction()

# wattlore_reuse_precompiled_headers(<target> <from>): the target uses the headers that
# <from> precompiled (same compiler options), instead of compiling its own copy.
function(wattlore_reuse_precompiled_headers target from)
  if(WATTLORE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
