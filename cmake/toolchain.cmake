# Compiler settings, and what keeps the build quick: ccache, mold and shared precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Structs are filled by designated initializers that name only the fields that matter.
add_compile_options(-fPIC -pipe -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only what most files need: the templates of a precompiled header are instantiated again in every file that uses it,
# and all of QtWidgets would double the time of a build.
set(STANDARD_HEADERS
    <algorithm> <array> <functional> <map> <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <tuple>
    <unordered_map> <unordered_set> <variant> <vector> <tl/expected.hpp>)
set(QT_CORE_HEADERS <QByteArray> <QDateTime> <QHash> <QList> <QSet> <QString> <QStringList>)
set(QT_WIDGET_HEADERS ${QT_CORE_HEADERS}
    <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPlainTextEdit> <QPointer> <QRadioButton> <QTabWidget>
    <QTimer> <QTreeView>)

# A target that only holds a precompiled header for others to reuse, and passes on the libraries it comes from.
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC tl::expected ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${ARG_HEADERS})
endfunction()

function(use_precompiled_header target header)
    target_link_libraries(${target} PUBLIC ${header})
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()
