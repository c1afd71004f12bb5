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

target_compile_options(wattlore_common INTERFACE -Wall -Wextra -Wpedantic)
if(WATTLORE_WERROR)
  target_compile_options(wattlore_common INTERFACE -Werror)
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
