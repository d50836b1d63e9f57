// Commands of the cash book: the book of a month and of a date range.
#include <charconv>
#include <cstring>

#include "commands/rekaman_transaksi.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace tr = repo::transaksi;

namespace {


// A compact JSON writer for the book. Texts that need escaping or hold
// bytes outside ASCII go through nlohmann itself, so escapes and the
// replacement of invalid UTF-8 are exactly the library's.
class PenulisJson {
public:
    explicit PenulisJson(std::size_t kira) { teks_.reserve(kira); }
    std::string selesai() { return std::move(teks_); }

    void mentah(std::string_view s) { teks_.append(s); }
    void angka(std::int64_t v) {
        char buf[24];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        teks_.append(buf, p);
    }
    void boolean(bool v) { teks_.append(v ? "true" : "false"); }
    void teks(std::string_view s) {
        if (polos(s)) {
            teks_ += '"';
            teks_.append(s);
            teks_ += '"';
        } else {
            teks_.append(ojson(std::string(s)).dump(-1, ' ', false, ojson::error_handler_t::replace));
        }
    }
    void teks(const std::string& s) { teks(std::string_view(s)); }
    void teks(const std::optional<std::string>& s) {
        if (s)
            teks(std::string_view(*s));
        else
            teks_.append("null");
    }
    void angka(const std::optional<std::int64_t>& v) {
        if (v)
            angka(*v);
        else
            teks_.append("null");
    }

private:
    // True when no byte needs care: no control, quote, backslash or byte
    // outside ASCII. Eight bytes at a time, since the texts are most of the
    // answer.
    static bool polos(std::string_view s) {
        constexpr std::uint64_t satu = 0x0101010101010101ull, tinggi = 0x8080808080808080ull;
        auto ada_nol = [&](std::uint64_t x) { return (x - satu) & ~x & tinggi; };
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t x;
            std::memcpy(&x, s.data() + i, 8);
            // A byte below 0x20 is the only kind whose value minus 0x20 borrows
            // while the byte itself has its high bit clear.
            std::uint64_t kendali = (x - 0x20 * satu) & ~x & tinggi;
            if ((x & tinggi) | kendali | ada_nol(x ^ ('"' * satu)) | ada_nol(x ^ ('\\' * satu))) return false;
        }
        for (; i < s.size(); ++i) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
        }
        return true;
    }
    std::string teks_;
};

void tulis_baris(PenulisJson& w, const tr::BarisBuku& b) {
    w.mentah("{\"id\":"), w.angka(b.id);
    w.mentah(",\"tanggal\":"), w.teks(b.tanggal);
    w.mentah(",\"jenis\":"), w.teks(b.jenis);
    w.mentah(",\"kas\":"), w.teks(b.kas);
    w.mentah(",\"nominal\":"), w.angka(b.nominal);
    w.mentah(",\"noBukti\":"), w.teks(b.no_bukti);
    w.mentah(",\"uraian\":"), w.teks(b.uraian);
    w.mentah(",\"kodeKegiatan\":"), w.teks(b.kode_kegiatan);
    w.mentah(",\"namaKegiatan\":"), w.teks(b.nama_kegiatan);
    w.mentah(",\"kodeRekening\":"), w.teks(b.kode_rekening);
    w.mentah(",\"namaRekening\":"), w.teks(b.nama_rekening);
    w.mentah(",\"jenisPajak\":"), w.teks(b.jenis_pajak);
    w.mentah(",\"asal\":"), w.teks(b.asal);
    w.mentah(",\"dibatalkanPada\":"), w.teks(b.dibatalkan_pada);
    w.mentah(",\"alasanBatal\":"), w.teks(b.alasan_batal);
    w.mentah(",\"adaSpj\":"), w.boolean(b.ada_spj);
    w.mentah(",\"indukId\":"), w.angka(b.induk_id);
    w.mentah(",\"barisArkas\":"), w.mentah("[");
    for (std::size_t i = 0; i < b.baris_arkas.size(); ++i) {
        const auto& a = b.baris_arkas[i];
        w.mentah(i ? ",{\"urutan\":" : "{\"urutan\":"), w.angka(a.urutan);
        w.mentah(",\"uraian\":"), w.teks(a.uraian);
        w.mentah(",\"nominal\":"), w.angka(a.nominal);
        w.mentah(",\"kodeKegiatan\":"), w.teks(a.kode_kegiatan);
        w.mentah(",\"kodeRekening\":"), w.teks(a.kode_rekening);
        w.mentah("}");
    }
    w.mentah("]");
    w.mentah(",\"ubahTunai\":"), w.angka(b.ubah_tunai);
    w.mentah(",\"ubahBank\":"), w.angka(b.ubah_bank);
    w.mentah(",\"saldoTunai\":"), w.angka(b.saldo_tunai);
    w.mentah(",\"saldoBank\":"), w.angka(b.saldo_bank);
    w.mentah("}");
}

// The book written out while it is walked: no record of the whole book is
// built first.
Jawaban tulis_buku(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai, std::string_view selesai) {
    // Room for a busy month up front: pages never written are never touched,
    // while growing by doubling would copy the text and fault in new pages
    // at every step.
    PenulisJson w(4u << 20);
    bool pertama = true;
    auto akhir = tr::jelajahi_buku_periode(
        k, sumber_dana_id, mulai, selesai,
        [&](const tr::SaldoBuku& s) {
            w.mentah("{\"saldoAwalTunai\":"), w.angka(s.tunai);
            w.mentah(",\"saldoAwalBank\":"), w.angka(s.bank);
            w.mentah(",\"baris\":[");
        },
        [&](const tr::BarisBuku& b) {
            if (!pertama) w.mentah(",");
            pertama = false;
            tulis_baris(w, b);
        });
    if (!akhir) return galat_ke_ipc(akhir.error());
    w.mentah("],\"saldoAkhirTunai\":"), w.angka(akhir->tunai);
    w.mentah(",\"saldoAkhirBank\":"), w.angka(akhir->bank);
    w.mentah("}");
    return Jawaban{true, w.selesai()};
}

Jawaban h_buku_bulan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_ARG(bulan, p.u32("bulan"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    auto rentang = tr::rentang_bulan(tahun, bulan);
    if (!rentang) return galat_ke_ipc(rentang.error());
    return tulis_buku(k->koneksi(), sumber_dana_id, rentang->first, rentang->second);
}

Jawaban h_buku_periode(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(mulai, p.teks("mulai"));
    LUMBIRA_ARG(selesai, p.teks("selesai"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return tulis_buku(k->koneksi(), sumber_dana_id, mulai, selesai);
}

constexpr EntriPerintah entri[] = {
    {"buku_bulan", h_buku_bulan},
    {"buku_periode", h_buku_periode},
};

}  // namespace

std::string tulis_baris_buku(const tr::BarisBuku& b) {
    PenulisJson w(640);
    tulis_baris(w, b);
    return w.selesai();
}

std::span<const EntriPerintah> perintah_transaksi() { return entri; }

}  // namespace lumbira::perintah
