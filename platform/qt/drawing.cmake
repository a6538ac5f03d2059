# The drawing side of the Qt platform layer: bitmaps, the painter device context and the memory
# device context built on it.
list(APPEND PLATFORM_QT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cosmetic_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cosmetic_line.h
    ${CMAKE_CURRENT_LIST_DIR}/ellipse_stamps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ellipse_stamps.h
    ${CMAKE_CURRENT_LIST_DIR}/fill_queue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fill_queue.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_bitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_bitmap.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_colour.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_memory_dc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_memory_dc.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_painter_dc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_painter_dc.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_painter_style.h
    ${CMAKE_CURRENT_LIST_DIR}/text_boxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_boxes.h
)
