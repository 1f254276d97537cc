# Every #include of src/ keeps to the layers the check holds, and the
# README's picture of them is the check's own.
add_test(NAME layers.includes COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.py ${CMAKE_SOURCE_DIR})
set_tests_properties(layers.includes PROPERTIES LABELS unit)
