find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 epoxy)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET tinygltf imgui stb freetype2 icu-uc icu-i18n)
pkg_check_modules(Collision REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Movies REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale libswresample)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Archives REQUIRED IMPORTED_TARGET libzip zlib)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(GoogleTest REQUIRED IMPORTED_TARGET gtest gmock)
set_property(TARGET PkgConfig::GoogleTest PROPERTY INTERFACE_COMPILE_OPTIONS "") # clash with the precompiled header
pkg_check_modules(GoogleBenchmark REQUIRED IMPORTED_TARGET benchmark)

add_compile_definitions(MSGPACK_NO_BOOST)
