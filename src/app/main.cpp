// Entry point of the application: everything from start-up on lives in jalankan_aplikasi.
#include "app/jalankan_aplikasi.hpp"

int main(int argc, char** argv) { return lumbira::app::jalankan_aplikasi(argc, argv); }
