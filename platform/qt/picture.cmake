# Pictures to keep: the surface as a PNG, the chart drawn again as SVG or PDF, every file written
# so that a failure leaves nothing half-written under its name.
target_sources(platform_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/checked_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/checked_file.h
    ${CMAKE_CURRENT_LIST_DIR}/picture_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_file.h
    ${CMAKE_CURRENT_LIST_DIR}/png_encoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/png_encoder.h
    ${CMAKE_CURRENT_LIST_DIR}/remove_on_signal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/remove_on_signal.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_vector_dc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qt_vector_dc.h
)
target_link_libraries(platform_qt PRIVATE Qt6::Svg)
