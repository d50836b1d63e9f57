// Draws the cards' shadow once, with WebKitGTK itself, into a small
// nine-slice PNG that the cards then show as a border image: a blurred box
// shadow is blurred again on every paint by WebKit's software painter, a
// picture of it is only copied. scripts/buat-bayangan runs this under Xvfb
// and writes the picture and its CSS numbers.
//
//   lumbira-buat-bayangan RADIUS "BOX-SHADOW" KELUARAN.png HALAMAN,KARTU,BOBOT...
//
// Each HALAMAN,KARTU,BOBOT is a place cards stand: the page's colour, the
// card's (#rrggbb) and how much a pixel off there weighs (1..100).
//
// Everything is measured in an offscreen web view set up as the app's (no GPU
// compositing), around a card of that radius with the cards' own 1px border:
//  1. The box shadow around a white card on black and on white, the card
//     alone there and the shadow alone without any background give a first
//     picture (see `perkiraan`); the box shadow in every place is the target.
//  2. The card in every place under a clear border image: what lies under the
//     picture (at the antialiased corners not quite the card without one).
//  3. A table of how the engine itself draws a picture pixel: a 256 x 256
//     picture of every straight alpha and colour byte, drawn 1:1 over every
//     grey from the darkest channel under the picture to white. The engine
//     premultiplies a decoded picture by truncation (floor(colour * alpha /
//     255)) and cairo's PNG writer unpremultiplies by rounding, so a picture
//     written from the engine's own snapshot comes back a level darker for
//     about half of all values. With the table each pixel of the picture is
//     chosen so that the engine's drawing of it over what lies under it gives
//     the box shadow's value, as nearly as can be in every place at once.
//  4. The picture as the cards use it (the real border-image rule) in every
//     place, compared pixel by pixel with the box shadow; the count of pixels
//     that differ goes to standard error.
// Rows and columns inside the card's edges that repeat the middle one are
// cut down to a single one: that middle row and column are what the border
// image stretches. Standard output gets the CSS:
//   border-image: url(…) T R B L / T R B L px / OT OR OB OL px stretch
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int HALAMAN = 560;  // the card's part of the view, square
constexpr int TEPI = 80;      // the card's distance from that part's edges
constexpr int KARTU = HALAMAN - 2 * TEPI;
constexpr int UBIN = 256;     // one tile of the drawing table: every alpha x every colour byte
constexpr int KOLOM_UBIN = 4;
constexpr int UBIN_MAKS = KOLOM_UBIN * KOLOM_UBIN;  // tiles to a snapshot
constexpr int PANDANG = KOLOM_UBIN * UBIN;  // the view, square

// A snapshot, 0..255 per channel, colour premultiplied; alpha last.
struct Gambar {
    int lebar = 0, tinggi = 0;
    std::vector<std::array<int, 4>> px;
    const std::array<int, 4>& at(int x, int y) const { return px[static_cast<std::size_t>(y * lebar + x)]; }
};

struct Keadaan {
    WebKitWebView* web = nullptr;
    std::vector<std::string> langkah;  // scripts to run, a snapshot after each
    bool bening = false;               // the snapshots of this phase without a background
    std::size_t ke = 0;
    std::vector<Gambar> hasil;
    bool gagal = false;
};

Gambar baca_permukaan(cairo_surface_t* s) {
    Gambar g;
    cairo_surface_flush(s);
    g.lebar = cairo_image_surface_get_width(s);
    g.tinggi = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    g.px.resize(static_cast<std::size_t>(g.lebar * g.tinggi));
    for (int y = 0; y < g.tinggi; ++y)
        for (int x = 0; x < g.lebar; ++x) {
            std::uint32_t p;
            std::memcpy(&p, d + y * stride + x * 4, 4);
            g.px[static_cast<std::size_t>(y * g.lebar + x)] = {static_cast<int>((p >> 16) & 0xff),
                                                               static_cast<int>((p >> 8) & 0xff),
                                                               static_cast<int>(p & 0xff), static_cast<int>(p >> 24)};
        }
    return g;
}

void langkah_berikut(Keadaan* k);

void saat_potret(GObject* sumber, GAsyncResult* r, gpointer data) {
    auto* k = static_cast<Keadaan*>(data);
    GError* e = nullptr;
    cairo_surface_t* s = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(sumber), r, &e);
    if (!s) {
        std::fprintf(stderr, "lumbira-buat-bayangan: potret gagal: %s\n", e ? e->message : "?");
        g_clear_error(&e);
        k->gagal = true;
        gtk_main_quit();
        return;
    }
    k->hasil.push_back(baca_permukaan(s));
    cairo_surface_destroy(s);
    langkah_berikut(k);
}

void saat_skrip(GObject* sumber, GAsyncResult* r, gpointer data) {
    auto* k = static_cast<Keadaan*>(data);
    GError* e = nullptr;
    JSCValue* v = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(sumber), r, &e);
    if (v) g_object_unref(v);
    if (e) {
        std::fprintf(stderr, "lumbira-buat-bayangan: skrip gagal: %s\n", e->message);
        g_clear_error(&e);
        k->gagal = true;
        gtk_main_quit();
        return;
    }
    const GdkRGBA latar_view = k->bening ? GdkRGBA{0, 0, 0, 0} : GdkRGBA{1, 1, 1, 1};
    webkit_web_view_set_background_color(k->web, &latar_view);
    webkit_web_view_get_snapshot(k->web, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                 k->bening ? WEBKIT_SNAPSHOT_OPTIONS_TRANSPARENT_BACKGROUND
                                           : WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 nullptr, saat_potret, k);
}

void langkah_berikut(Keadaan* k) {
    if (k->ke == k->langkah.size()) {
        gtk_main_quit();
        return;
    }
    const std::string& js = k->langkah[k->ke++];
    webkit_web_view_call_async_javascript_function(k->web, js.c_str(), static_cast<gssize>(js.size()), nullptr,
                                                   nullptr, nullptr, nullptr, saat_skrip, k);
}

// Runs SKRIP (bodies of async functions: a snapshot waits for what they
// await) one after the other, a snapshot after each; false when one failed.
bool jalankan(Keadaan& k, std::vector<std::string> skrip, bool bening) {
    k.langkah = std::move(skrip);
    k.bening = bening;
    k.ke = 0;
    k.hasil.clear();
    langkah_berikut(&k);
    gtk_main();
    return !k.gagal && k.hasil.size() == k.langkah.size();
}

// A picture of straight (not premultiplied) RGBA bytes.
struct Gambar8 {
    int lebar = 0, tinggi = 0;
    std::vector<std::array<std::uint8_t, 4>> px;
    std::array<std::uint8_t, 4>& at(int x, int y) { return px[static_cast<std::size_t>(y * lebar + x)]; }
};

// PNG bytes of G, the straight values as they are (cairo's writer would
// unpremultiply and so choose them itself).
std::string png(Gambar8& g) {
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, g.lebar, g.tinggi);
    guchar* d = gdk_pixbuf_get_pixels(pb);
    const int stride = gdk_pixbuf_get_rowstride(pb);
    for (int y = 0; y < g.tinggi; ++y)
        for (int x = 0; x < g.lebar; ++x) std::memcpy(d + y * stride + x * 4, g.at(x, y).data(), 4);
    gchar* buf = nullptr;
    gsize n = 0;
    GError* e = nullptr;
    const bool ok = gdk_pixbuf_save_to_buffer(pb, &buf, &n, "png", &e, "compression", "9", nullptr);
    g_object_unref(pb);
    g_clear_error(&e);
    std::string hasil = ok ? std::string(buf, n) : std::string();
    g_free(buf);
    return hasil;
}

std::string url_data(const std::string& png_bytes) {
    gchar* b64 = g_base64_encode(reinterpret_cast<const guchar*>(png_bytes.data()), png_bytes.size());
    std::string u = std::string("data:image/png;base64,") + b64;
    g_free(b64);
    return u;
}

bool warna_hex(const std::string& s, std::array<int, 3>& rgb) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (int i = 0; i < 3; ++i) {
        char* akhir = nullptr;
        const std::string dua = s.substr(static_cast<std::size_t>(1 + 2 * i), 2);
        rgb[static_cast<std::size_t>(i)] = static_cast<int>(std::strtol(dua.c_str(), &akhir, 16));
        if (*akhir) return false;
    }
    return true;
}

// Premultiplied RGBA, 0..1: the first guess of a picture pixel.
struct Piksel {
    double a = 0, r = 0, g = 0, b = 0;
};

// The first guess from the snapshots on black (S0), white (S1), the card
// alone on black (C0) and the shadow alone without a background (SAJA).
// Where the card's antialiased corners cover part of a pixel, a pixel of S0
// and S1 is A + B * page (per channel), and of C0 c * white, c being how much
// of the pixel the card covers. The picture is drawn over the card's own
// background, so a pixel of it with alpha a and premultiplied colour P must
// give, over c * white + (1 - c) * page:
//   (1 - a) * (1 - c) = B     and     P + (1 - a) * c * white = A.
Piksel perkiraan(const std::array<int, 4>& s0, const std::array<int, 4>& s1, const std::array<int, 4>& c0,
                 const std::array<int, 4>& saja) {
    const double c = (c0[0] + c0[1] + c0[2]) / (3 * 255.0);
    if (c >= 1 - 1e-9) return {};
    if (c <= 1e-9) return {saja[3] / 255.0, saja[0] / 255.0, saja[1] / 255.0, saja[2] / 255.0};
    double B = 0;
    for (int i = 0; i < 3; ++i) B += (s1[static_cast<std::size_t>(i)] - s0[static_cast<std::size_t>(i)]) / 255.0;
    B /= 3;
    const double a = std::clamp(1 - B / (1 - c), 0.0, 1.0);
    std::array<double, 3> w;
    for (std::size_t i = 0; i < 3; ++i) w[i] = std::clamp(s0[i] / 255.0 - (1 - a) * c, 0.0, a);
    return {a, w[0], w[1], w[2]};
}

// How the engine draws one straight picture byte pair over a grey:
// hasil[grey - terendah][alpha][colour] is the channel it leaves.
struct TabelGambar {
    int terendah = 0;
    std::vector<std::uint8_t> hasil;
    int keluar(int latar, int alpha, int warna) const {
        return hasil[(static_cast<std::size_t>(latar - terendah) * 256 + static_cast<std::size_t>(alpha)) * 256 +
                     static_cast<std::size_t>(warna)];
    }
};

// One place a card stands: the page's colour, the card's, and how much a
// pixel off there weighs against the others.
struct Tempat {
    std::string halaman, kartu;
    int bobot = 1;
    Gambar acuan;  // the box shadow there
    Gambar bawah;  // the card there under a clear border image
};

bool baca_tempat(const std::string& s, Tempat& t) {
    const auto k1 = s.find(','), k2 = s.find(',', k1 == std::string::npos ? k1 : k1 + 1);
    if (k1 == std::string::npos || k2 == std::string::npos) return false;
    t.halaman = s.substr(0, k1);
    t.kartu = s.substr(k1 + 1, k2 - k1 - 1);
    std::array<int, 3> rgb{};
    if (!warna_hex(t.halaman, rgb) || !warna_hex(t.kartu, rgb)) return false;
    char* akhir = nullptr;
    t.bobot = static_cast<int>(std::strtol(s.c_str() + k2 + 1, &akhir, 10));
    return !*akhir && t.bobot > 0 && t.bobot <= 100;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "pakai: lumbira-buat-bayangan RADIUS \"BOX-SHADOW\" KELUARAN.png HALAMAN,KARTU,BOBOT...\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    const std::string radius = argv[1], bayangan = argv[2], keluaran = argv[3];
    // Both go into the page's scripts and styles as they are.
    if (radius.empty() || radius.find_first_not_of("0123456789") != std::string::npos ||
        bayangan.find_first_of("'\"\\<>;\n") != std::string::npos) {
        std::fprintf(stderr, "lumbira-buat-bayangan: RADIUS harus angka dan BOX-SHADOW tanpa tanda kutip\n");
        return 2;
    }
    std::vector<Tempat> tempat;
    for (int i = 4; i < argc; ++i) {
        Tempat t;
        if (!baca_tempat(argv[i], t)) {
            std::fprintf(stderr, "lumbira-buat-bayangan: tempat harus #rrggbb,#rrggbb,BOBOT, bukan %s\n", argv[i]);
            return 2;
        }
        tempat.push_back(std::move(t));
    }

    WebKitSettings* ws = webkit_settings_new();
    webkit_settings_set_hardware_acceleration_policy(ws, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    auto* web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "settings", ws, nullptr));
    g_object_unref(ws);
    GtkWidget* w = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(w), PANDANG, PANDANG);
    gtk_widget_set_size_request(GTK_WIDGET(web), PANDANG, PANDANG);
    gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(web));
    gtk_widget_show_all(w);

    // The card as the app's cards are: border box, a 1px border, transparent
    // around a white card and of the card's own colour around another.
    const std::string html =
        "<!doctype html><html><head><style>html,body{margin:0;width:100%;height:100%;overflow:hidden}"
        "#k{position:absolute;box-sizing:border-box;left:" + std::to_string(TEPI) + "px;top:" + std::to_string(TEPI) +
        "px;width:" + std::to_string(KARTU) + "px;height:" + std::to_string(KARTU) +
        "px;background:#fff;border:1px solid transparent;border-radius:" + radius +
        "px}</style></head><body></body></html>";
    Keadaan k;
    k.web = web;
    g_signal_connect(web, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer) {
                         if (e == WEBKIT_LOAD_FINISHED) gtk_main_quit();
                     }),
                     nullptr);
    webkit_web_view_load_html(web, html.c_str(), "about:blank");
    gtk_main();

    // A card on a page; GAMBAR_CSS its border image ("none": the box shadow).
    auto kartu = [&](const std::string& shadow, const std::string& halaman, const std::string& isi,
                     const std::string& gambar_css = "none") {
        const bool putih = isi == "#fff" || isi == "#ffffff" || isi == "transparent";
        return "document.body.innerHTML = '<div id=k></div>'; var k = document.getElementById('k');"
               "k.style.boxShadow = '" + shadow + "'; k.style.background = '" + isi + "'; k.style.borderColor = '" +
               (putih ? std::string("transparent") : isi) + "'; k.style.borderImage = \"" + gambar_css +
               "\"; document.body.style.background = '" + halaman +
               "'; await Promise.all([...document.images].map(i => i.decode()));"
               "await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));";
    };
    if (!jalankan(k,
                  {kartu(bayangan, "#000", "#fff"), kartu(bayangan, "#fff", "#fff"), kartu("none", "#000", "#fff"),
                   kartu("none", "#fff", "#fff")},
                  false))
        return 1;
    const std::vector<Gambar> dasar = k.hasil;
    if (!jalankan(k, {kartu(bayangan, "transparent", "transparent")}, true)) return 1;
    const Gambar saja = k.hasil[0];
    const Gambar &hitam = dasar[0], &putih = dasar[1], &kartu_hitam = dasar[2], &kartu_putih = dasar[3];
    if (hitam.lebar < PANDANG || hitam.tinggi < PANDANG) {
        std::fprintf(stderr, "lumbira-buat-bayangan: potret %dx%d terlalu kecil\n", hitam.lebar, hitam.tinggi);
        return 1;
    }
    {
        std::vector<std::string> skrip;
        for (const Tempat& t : tempat) skrip.push_back(kartu(bayangan, t.halaman, t.kartu));
        if (!jalankan(k, skrip, false)) return 1;
        for (std::size_t i = 0; i < tempat.size(); ++i) tempat[i].acuan = k.hasil[i];
    }

    // The first guess over the card's part of the view.
    std::vector<Piksel> p(static_cast<std::size_t>(HALAMAN * HALAMAN));
    for (int y = 0; y < HALAMAN; ++y)
        for (int x = 0; x < HALAMAN; ++x)
            p[static_cast<std::size_t>(y * HALAMAN + x)] =
                perkiraan(hitam.at(x, y), putih.at(x, y), kartu_hitam.at(x, y), saja.at(x, y));
    auto at = [&](int x, int y) -> const Piksel& { return p[static_cast<std::size_t>(y * HALAMAN + x)]; };

    // Where the box shadow shows: on black or white it differs from the card alone.
    auto tampak = [&](int x, int y) {
        for (std::size_t i = 0; i < 3; ++i)
            if (putih.at(x, y)[i] != kartu_putih.at(x, y)[i] || hitam.at(x, y)[i] != kartu_hitam.at(x, y)[i])
                return true;
        return false;
    };
    // Outsets: how far the shadow reaches beyond the card on each side.
    int kiri = TEPI, kanan = TEPI + KARTU - 1, atas = TEPI, bawah = TEPI + KARTU - 1;
    for (int y = 0; y < HALAMAN; ++y)
        for (int x = 0; x < HALAMAN; ++x)
            if (tampak(x, y)) {
                kiri = std::min(kiri, x), kanan = std::max(kanan, x);
                atas = std::min(atas, y), bawah = std::max(bawah, y);
            }
    if (kiri == 0 || atas == 0 || kanan == HALAMAN - 1 || bawah == HALAMAN - 1) {
        std::fprintf(stderr, "lumbira-buat-bayangan: bayangan melewati tepi potret\n");
        return 1;
    }
    const int ol = TEPI - kiri, ot = TEPI - atas, or_ = kanan - (TEPI + KARTU - 1), ob = bawah - (TEPI + KARTU - 1);

    // Slices: the rows (and columns) from the middle outward that repeat it, in
    // everything the picture is made from.
    const int tengah = TEPI + KARTU / 2;
    std::vector<const Gambar*> semua{&hitam, &putih, &kartu_hitam, &saja};
    for (const Tempat& t : tempat) semua.push_back(&t.acuan);
    auto sama = [&](int xa, int ya, int xb, int yb) {
        for (const Gambar* g : semua)
            if (g->at(xa, ya) != g->at(xb, yb)) return false;
        return true;
    };
    auto baris_sama = [&](int y) {
        for (int x = kiri; x <= kanan; ++x)
            if (!sama(x, y, x, tengah)) return false;
        return true;
    };
    auto kolom_sama = [&](int x) {
        for (int y = atas; y <= bawah; ++y)
            if (!sama(x, y, tengah, y)) return false;
        return true;
    };
    int y1 = tengah, y2 = tengah, x1 = tengah, x2 = tengah;
    while (y1 - 1 > atas && baris_sama(y1 - 1)) --y1;
    while (y2 + 1 < bawah && baris_sama(y2 + 1)) ++y2;
    while (x1 - 1 > kiri && kolom_sama(x1 - 1)) --x1;
    while (x2 + 1 < kanan && kolom_sama(x2 + 1)) ++x2;
    // The picture keeps the rows down to y1, one middle row (the one stretched) and the rows
    // from y2 on; so for the columns. The slices beside the middle one end in a repeat of it,
    // so that a filtered stretch which reads past the middle row reads the same values.
    const int st = y1 - atas + 1, sb = bawah - y2 + 1, sl = x1 - kiri + 1, sr = kanan - x2 + 1;
    const int lebar = sl + 1 + sr, tinggi = st + 1 + sb;
    auto sumber_x = [&](int i) { return i < sl ? kiri + i : i == sl ? tengah : x2 + (i - sl - 1); };
    auto sumber_y = [&](int j) { return j < st ? atas + j : j == st ? tengah : y2 + (j - st - 1); };

    char css[256];
    std::snprintf(css, sizeof css, "%d %d %d %d / %dpx %dpx %dpx %dpx / %dpx %dpx %dpx %dpx stretch", st, sr, sb, sl,
                  st, sr, sb, sl, ot, or_, ob, ol);
    // PNG bytes as the cards' border image (the real rule), in every place.
    auto dipakai = [&](const std::string& isi) {
        const std::string gambar_css = "url('" + url_data(isi) + "') " + css;
        std::vector<std::string> skrip;
        for (const Tempat& t : tempat) skrip.push_back(kartu("none", t.halaman, t.kartu, gambar_css));
        return skrip;
    };
    // What lies under the picture: the card's background as the engine paints it
    // when the card has a border image (at the antialiased corners not quite as
    // without one).
    Gambar8 kosong;
    kosong.lebar = lebar, kosong.tinggi = tinggi;
    kosong.px.assign(static_cast<std::size_t>(lebar * tinggi), {0, 0, 0, 0});
    if (!jalankan(k, dipakai(png(kosong)), false)) return 1;
    for (std::size_t i = 0; i < tempat.size(); ++i) tempat[i].bawah = k.hasil[i];

    // The drawing table: every straight alpha (row) and colour byte (column)
    // over each grey from the darkest channel under the picture to white, 16
    // greys to a snapshot.
    int terendah = 255;
    for (int j = 0; j < tinggi; ++j)
        for (int i = 0; i < lebar; ++i)
            if (tampak(sumber_x(i), sumber_y(j)))
                for (const Tempat& t : tempat)
                    for (std::size_t ch = 0; ch < 3; ++ch)
                        terendah = std::min(terendah, t.bawah.at(sumber_x(i), sumber_y(j))[ch]);
    Gambar8 tabel_png;
    tabel_png.lebar = tabel_png.tinggi = UBIN;
    tabel_png.px.resize(static_cast<std::size_t>(UBIN * UBIN));
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            tabel_png.at(c, a) = {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c),
                                  static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a)};
    const std::string tabel_url = url_data(png(tabel_png));
    const int abu = 255 - terendah + 1;
    std::vector<std::string> skrip_tabel;
    for (int awal = 0; awal < abu; awal += UBIN_MAKS) {
        std::string ubin = "document.body.style.background = '#fff'; document.body.innerHTML = '';";
        for (int t = awal; t < std::min(abu, awal + UBIN_MAKS); ++t) {
            const int v = terendah + t, n = t - awal;
            ubin += "var u = document.createElement('div'); u.style.cssText = 'position:absolute;left:" +
                    std::to_string((n % KOLOM_UBIN) * UBIN) + "px;top:" + std::to_string((n / KOLOM_UBIN) * UBIN) +
                    "px;width:" + std::to_string(UBIN) + "px;height:" + std::to_string(UBIN) + "px;background:rgb(" +
                    std::to_string(v) + "," + std::to_string(v) + "," + std::to_string(v) +
                    ")'; var i = new Image(); i.src = '" + tabel_url +
                    "'; i.style.display = 'block'; u.appendChild(i); document.body.appendChild(u);";
        }
        ubin += "await Promise.all([...document.images].map(i => i.decode()));";
        skrip_tabel.push_back(ubin);
    }
    if (!jalankan(k, skrip_tabel, false)) return 1;
    TabelGambar tabel;
    tabel.terendah = terendah;
    tabel.hasil.resize(static_cast<std::size_t>(abu) * 256 * 256);
    for (int t = 0; t < abu; ++t)
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c) {
                const int n = t % UBIN_MAKS;
                const auto& q = k.hasil[static_cast<std::size_t>(t / UBIN_MAKS)].at((n % KOLOM_UBIN) * UBIN + c,
                                                                                   (n / KOLOM_UBIN) * UBIN + a);
                if (q[0] != q[1] || q[1] != q[2]) {
                    std::fprintf(stderr, "lumbira-buat-bayangan: tabel gambar tidak abu-abu\n");
                    return 1;
                }
                tabel.hasil[(static_cast<std::size_t>(t) * 256 + static_cast<std::size_t>(a)) * 256 +
                            static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(q[0]);
            }

    // Each picture pixel: the straight bytes whose drawing over that pixel's
    // background in every place comes nearest the box shadow there (the
    // weighted sum of squared misses); among equals the one nearest the first
    // guess. The alpha stays within ALPHA_SEKITAR of the guess's: further off
    // nothing was gained (a wider search found no closer pictures) and the
    // search takes longer.
    constexpr int ALPHA_SEKITAR = 40;
    Gambar8 gambar;
    gambar.lebar = lebar, gambar.tinggi = tinggi;
    gambar.px.resize(static_cast<std::size_t>(lebar * tinggi));
    for (int j = 0; j < tinggi; ++j)
        for (int i = 0; i < lebar; ++i) {
            const int x = sumber_x(i), y = sumber_y(j);
            if (!tampak(x, y)) {
                gambar.at(i, j) = {0, 0, 0, 0};
                continue;
            }
            const Piksel& q = at(x, y);
            const int a0 = static_cast<int>(std::lround(q.a * 255));
            std::array<double, 3> c0{};
            if (q.a > 0) c0 = {q.r / q.a * 255, q.g / q.a * 255, q.b / q.a * 255};
            std::array<std::uint8_t, 4> terbaik{0, 0, 0, 0};
            double biaya_terbaik = 1e18;
            for (int a = std::max(0, a0 - ALPHA_SEKITAR); a <= std::min(255, a0 + ALPHA_SEKITAR); ++a) {
                std::array<std::uint8_t, 4> calon{0, 0, 0, static_cast<std::uint8_t>(a)};
                double biaya = 0;
                for (std::size_t ch = 0; ch < 3; ++ch) {
                    double kanal_terbaik = 1e18;
                    for (int c = 0; c < 256; ++c) {
                        double meleset = 0;
                        for (const Tempat& t : tempat) {
                            const int e = tabel.keluar(t.bawah.at(x, y)[ch], a, c) - t.acuan.at(x, y)[ch];
                            meleset += t.bobot * e * e;
                        }
                        // Misses dominate; the distance from the guess only breaks ties.
                        const double b = 1e6 * meleset + std::abs(c - c0[ch]);
                        if (b < kanal_terbaik) kanal_terbaik = b, calon[ch] = static_cast<std::uint8_t>(c);
                    }
                    biaya += kanal_terbaik;
                }
                biaya += 100 * std::abs(a - a0);
                if (biaya < biaya_terbaik) biaya_terbaik = biaya, terbaik = calon;
            }
            gambar.at(i, j) = terbaik;
        }

    const std::string isi_png = png(gambar);
    if (isi_png.empty()) {
        std::fprintf(stderr, "lumbira-buat-bayangan: gambar tidak bisa disusun\n");
        return 1;
    }

    // The picture as the cards use it, against the box shadow, in every place.
    if (!jalankan(k, dipakai(isi_png), false)) return 1;
    for (std::size_t h = 0; h < tempat.size(); ++h) {
        int beda = 0, terjauh = 0;
        for (int y = 0; y < HALAMAN; ++y)
            for (int x = 0; x < HALAMAN; ++x) {
                int d = 0;
                for (std::size_t ch = 0; ch < 3; ++ch)
                    d = std::max(d, std::abs(k.hasil[h].at(x, y)[ch] - tempat[h].acuan.at(x, y)[ch]));
                beda += d > 0;
                terjauh = std::max(terjauh, d);
            }
        std::fprintf(stderr, "lumbira-buat-bayangan: kartu %s di %s: %d piksel beda dari box-shadow (terjauh %d/255)\n",
                     tempat[h].kartu.c_str(), tempat[h].halaman.c_str(), beda, terjauh);
    }

    GError* e = nullptr;
    if (!g_file_set_contents(keluaran.c_str(), isi_png.data(), static_cast<gssize>(isi_png.size()), &e)) {
        std::fprintf(stderr, "lumbira-buat-bayangan: %s tidak bisa ditulis: %s\n", keluaran.c_str(), e->message);
        g_clear_error(&e);
        return 1;
    }
    std::printf("%s\n", css);
    // The card must be at least this tall and wide for the slices to meet.
    std::printf("kartu minimal %d x %d px\n", sl + sr - ol - or_, st + sb - ot - ob);
    return 0;
}
