// Draws the cards' shadow once, with WebKitGTK itself, into a small
// nine-slice PNG that the cards then show as a border image: a blurred box
// shadow is blurred again on every paint by WebKit's software painter, a
// picture of it is only copied. scripts/buat-bayangan runs this under Xvfb
// and writes the picture and its CSS numbers.
//
//   lumbira-buat-bayangan RADIUS "BOX-SHADOW" KELUARAN.png
//
// The shadow is drawn around a white card of that corner radius in an
// offscreen web view set up as the app's (no GPU compositing): on a black
// page, on a white page, the card alone on the black page, and the shadow
// alone without any background. Beside the card the picture is the last one
// as it stands. Where the card's antialiased corners cover part of a pixel,
// a pixel of the first two is A + B * page (per channel), and of the third
// c * white, c being how much of the pixel the card covers. The picture is
// drawn over the card's own background, so a pixel of it with alpha a and
// premultiplied colour P must give, over c * white + (1 - c) * page:
//   (1 - a) * (1 - c) = B     and     P + (1 - a) * c * white = A,
// which gives a and P: the corners look as the box shadow's on any page
// behind a white card. Inside the card the picture is clear.
// Rows and columns inside the card's edges that repeat the middle one are
// cut down to a single one: that middle row and column are what the border
// image stretches. Standard output gets the CSS:
//   border-image: url(…) T R B L / T R B L px / OT OR OB OL px stretch
#include <cairo.h>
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

constexpr int HALAMAN = 560;  // the view, square
constexpr int TEPI = 80;      // the card's distance from the view's edges
constexpr int KARTU = HALAMAN - 2 * TEPI;

struct Gambar {
    int lebar = 0, tinggi = 0;
    std::vector<std::array<double, 4>> rgb;  // 0..255, alpha last; colour premultiplied
    const std::array<double, 4>& at(int x, int y) const { return rgb[static_cast<std::size_t>(y * lebar + x)]; }
};

struct Keadaan {
    WebKitWebView* web = nullptr;
    std::vector<std::string> langkah;  // scripts to run, a snapshot after each
    std::size_t bening = 0;            // from this step on, snapshots without a background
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
    g.rgb.resize(static_cast<std::size_t>(g.lebar * g.tinggi));
    for (int y = 0; y < g.tinggi; ++y)
        for (int x = 0; x < g.lebar; ++x) {
            std::uint32_t p;
            std::memcpy(&p, d + y * stride + x * 4, 4);
            g.rgb[static_cast<std::size_t>(y * g.lebar + x)] = {static_cast<double>((p >> 16) & 0xff),
                                                                 static_cast<double>((p >> 8) & 0xff),
                                                                 static_cast<double>(p & 0xff),
                                                                 static_cast<double>(p >> 24)};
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
    JSCValue* v = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(sumber), r, &e);
    if (v) g_object_unref(v);
    g_clear_error(&e);
    const bool tanpa_latar = k->ke > k->bening;
    if (tanpa_latar) {
        const GdkRGBA kosong{0, 0, 0, 0};
        webkit_web_view_set_background_color(k->web, &kosong);
    }
    webkit_web_view_get_snapshot(k->web, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                 tanpa_latar ? WEBKIT_SNAPSHOT_OPTIONS_TRANSPARENT_BACKGROUND
                                             : WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 nullptr, saat_potret, k);
}

void langkah_berikut(Keadaan* k) {
    if (k->ke == k->langkah.size()) {
        gtk_main_quit();
        return;
    }
    const std::string& js = k->langkah[k->ke++];
    webkit_web_view_evaluate_javascript(k->web, js.c_str(), static_cast<gssize>(js.size()), nullptr, nullptr,
                                        nullptr, saat_skrip, k);
}

// RGBA with premultiplied colour, 0..1.
struct Piksel {
    double a = 0, r = 0, g = 0, b = 0;
    bool operator==(const Piksel& o) const {
        auto q = [](double v) { return std::lround(v * 255); };
        return q(a) == q(o.a) && q(r) == q(o.r) && q(g) == q(o.g) && q(b) == q(o.b);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "pakai: lumbira-buat-bayangan RADIUS \"BOX-SHADOW\" KELUARAN.png\n");
        return 2;
    }
    gtk_init(&argc, &argv);
    const std::string radius = argv[1], bayangan = argv[2], keluaran = argv[3];

    WebKitSettings* ws = webkit_settings_new();
    webkit_settings_set_hardware_acceleration_policy(ws, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    auto* web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "settings", ws, nullptr));
    g_object_unref(ws);
    GtkWidget* w = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(w), HALAMAN, HALAMAN);
    gtk_widget_set_size_request(GTK_WIDGET(web), HALAMAN, HALAMAN);
    gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(web));
    gtk_widget_show_all(w);

    const std::string html = "<!doctype html><html><head><style>html,body{margin:0;width:" + std::to_string(HALAMAN) +
                             "px;height:" + std::to_string(HALAMAN) + "px;overflow:hidden}#k{position:absolute;left:" +
                             std::to_string(TEPI) + "px;top:" + std::to_string(TEPI) +
                             "px;width:" + std::to_string(KARTU) + "px;height:" + std::to_string(KARTU) +
                             "px;background:#fff;border-radius:" + radius + "px}</style></head><body><div id=k></div></body></html>";
    const std::string dengan = "document.getElementById('k').style.boxShadow = '" + bayangan + "';";
    Keadaan k;
    k.web = web;
    k.langkah = {
        dengan + "document.body.style.background = '#000';",
        dengan + "document.body.style.background = '#fff';",
        "document.getElementById('k').style.boxShadow = 'none'; document.body.style.background = '#000';",
        dengan + "document.getElementById('k').style.background = 'transparent';"
                 "document.body.style.background = 'transparent';",
    };
    k.bening = 3;
    g_signal_connect(web, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent e, gpointer d) {
                         if (e == WEBKIT_LOAD_FINISHED) langkah_berikut(static_cast<Keadaan*>(d));
                     }),
                     &k);
    webkit_web_view_load_html(web, html.c_str(), "about:blank");
    gtk_main();
    if (k.gagal || k.hasil.size() != 4) return 1;
    const Gambar &hitam = k.hasil[0], &putih = k.hasil[1], &kartu = k.hasil[2], &saja = k.hasil[3];
    const int n = hitam.lebar;
    if (n < HALAMAN || hitam.tinggi < HALAMAN) {
        std::fprintf(stderr, "lumbira-buat-bayangan: potret %dx%d terlalu kecil\n", n, hitam.tinggi);
        return 1;
    }

    // The picture over the whole view, from the four snapshots.
    std::vector<Piksel> p(static_cast<std::size_t>(HALAMAN * HALAMAN));
    for (int y = 0; y < HALAMAN; ++y)
        for (int x = 0; x < HALAMAN; ++x) {
            const auto &s0 = hitam.at(x, y), &s1 = putih.at(x, y), &c0 = kartu.at(x, y);
            const double c = (c0[0] + c0[1] + c0[2]) / (3 * 255.0);
            Piksel& q = p[static_cast<std::size_t>(y * HALAMAN + x)];
            if (c >= 1 - 1e-9) continue;  // inside the card: nothing shows
            if (c <= 1e-9) {
                // Beside the card the shadow alone, as the engine blends it.
                const auto& b = saja.at(x, y);
                q = {b[3] / 255.0, b[0] / 255.0, b[1] / 255.0, b[2] / 255.0};
                continue;
            }
            double B = 0;
            for (int i = 0; i < 3; ++i) B += (s1[i] - s0[i]) / 255.0;
            B /= 3;
            const double a = std::clamp(1 - B / (1 - c), 0.0, 1.0);
            std::array<double, 3> warna;
            for (int i = 0; i < 3; ++i) warna[i] = std::clamp(s0[i] / 255.0 - (1 - a) * c, 0.0, a);
            q = {a, warna[0], warna[1], warna[2]};
        }
    auto at = [&](int x, int y) -> const Piksel& { return p[static_cast<std::size_t>(y * HALAMAN + x)]; };

    // Outsets: how far the shadow reaches beyond the card on each side.
    int kiri = TEPI, kanan = TEPI + KARTU - 1, atas = TEPI, bawah = TEPI + KARTU - 1;
    for (int y = 0; y < HALAMAN; ++y)
        for (int x = 0; x < HALAMAN; ++x)
            if (std::lround(at(x, y).a * 255) > 0) {
                kiri = std::min(kiri, x), kanan = std::max(kanan, x);
                atas = std::min(atas, y), bawah = std::max(bawah, y);
            }
    if (kiri == 0 || atas == 0 || kanan == HALAMAN - 1 || bawah == HALAMAN - 1) {
        std::fprintf(stderr, "lumbira-buat-bayangan: bayangan melewati tepi potret\n");
        return 1;
    }
    const int ol = TEPI - kiri, ot = TEPI - atas, or_ = kanan - (TEPI + KARTU - 1), ob = bawah - (TEPI + KARTU - 1);

    // Slices: the rows (and columns) from the middle outward that repeat it.
    const int tengah = TEPI + KARTU / 2;
    auto baris_sama = [&](int y) {
        for (int x = kiri; x <= kanan; ++x)
            if (!(at(x, y) == at(x, tengah))) return false;
        return true;
    };
    auto kolom_sama = [&](int x) {
        for (int y = atas; y <= bawah; ++y)
            if (!(at(x, y) == at(tengah, y))) return false;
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

    cairo_surface_t* keluar = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lebar, tinggi);
    unsigned char* d = cairo_image_surface_get_data(keluar);
    const int stride = cairo_image_surface_get_stride(keluar);
    for (int j = 0; j < tinggi; ++j)
        for (int i = 0; i < lebar; ++i) {
            const Piksel& q = at(sumber_x(i), sumber_y(j));
            auto b = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
            const std::uint32_t v = b(q.a) << 24 | b(q.r) << 16 | b(q.g) << 8 | b(q.b);
            std::memcpy(d + j * stride + i * 4, &v, 4);
        }
    cairo_surface_mark_dirty(keluar);
    const bool ok = cairo_surface_write_to_png(keluar, keluaran.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(keluar);
    if (!ok) {
        std::fprintf(stderr, "lumbira-buat-bayangan: %s tidak bisa ditulis\n", keluaran.c_str());
        return 1;
    }
    // The card must be at least this tall and wide for the slices to meet.
    std::printf("%d %d %d %d / %dpx %dpx %dpx %dpx / %dpx %dpx %dpx %dpx stretch\n", st, sr, sb, sl, st, sr, sb, sl, ot,
                or_, ob, ol);
    std::printf("kartu minimal %d x %d px\n", sl + sr - ol - or_, st + sb - ot - ob);
    return 0;
}
