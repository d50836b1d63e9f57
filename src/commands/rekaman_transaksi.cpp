// The field tables of the cash-book and import records declared in
// rekaman_transaksi.hpp, and the writers of what the cash-book commands
// answer.
#include "commands/rekaman_transaksi.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lumbira::perintah {

namespace tr = repo::transaksi;
namespace im = repo::impor;

HasilBaca<tr::IsianTransaksi> Pembaca<tr::IsianTransaksi>::baca(const json& v) {
    using R = tr::IsianTransaksi;
    static const Bidang<R> b[] = {
        bidang("id", &R::id),
        bidang("sumberDanaId", &R::sumber_dana_id),
        bidang("tanggal", &R::tanggal),
        bidang("jenis", &R::jenis),
        bidang("kas", &R::kas),
        bidang("nominal", &R::nominal),
        bidang("noBukti", &R::no_bukti),
        bidang("uraian", &R::uraian),
        bidang("kodeKegiatan", &R::kode_kegiatan),
        bidang("namaKegiatan", &R::nama_kegiatan),
        bidang("kodeRekening", &R::kode_rekening),
        bidang("namaRekening", &R::nama_rekening),
        bidang("jenisPajak", &R::jenis_pajak),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<im::KepalaBku> Pembaca<im::KepalaBku>::baca(const json& v) {
    using R = im::KepalaBku;
    static const Bidang<R> b[] = {
        bidang("npsn", &R::npsn),
        bidang("namaSekolah", &R::nama_sekolah),
        bidang("sumberDana", &R::sumber_dana),
        bidang("bulan", &R::bulan),
        bidang("tahun", &R::tahun),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<im::Saldo> Pembaca<im::Saldo>::baca(const json& v) {
    using R = im::Saldo;
    static const Bidang<R> b[] = {bidang("bank", &R::bank), bidang("tunai", &R::tunai)};
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<im::BarisAsli> Pembaca<im::BarisAsli>::baca(const json& v) {
    using R = im::BarisAsli;
    static const Bidang<R> b[] = {
        bidang("urutan", &R::urutan),
        bidang("uraian", &R::uraian),
        bidang("nominal", &R::nominal),
        bidang("kodeKegiatan", &R::kode_kegiatan),
        bidang("kodeRekening", &R::kode_rekening),
        bidang("halaman", &R::halaman),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<im::UsulanTransaksi> Pembaca<im::UsulanTransaksi>::baca(const json& v) {
    using R = im::UsulanTransaksi;
    static const Bidang<R> b[] = {
        bidang("kunci", &R::kunci),
        bidang("tanggal", &R::tanggal),
        bidang("jenis", &R::jenis),
        bidang("kas", &R::kas),
        bidang("nominal", &R::nominal),
        bidang("noBukti", &R::no_bukti),
        bidang("uraian", &R::uraian),
        bidang("kodeKegiatan", &R::kode_kegiatan),
        bidang("kodeRekening", &R::kode_rekening),
        bidang("jenisPajak", &R::jenis_pajak),
        bidang("indukKunci", &R::induk_kunci),
        bidang("baris", &R::baris),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<im::DataImpor> Pembaca<im::DataImpor>::baca(const json& v) {
    using R = im::DataImpor;
    static const Bidang<R> b[] = {
        bidang("sumberDanaId", &R::sumber_dana_id),
        bidang("namaFile", &R::nama_file),
        bidang("sha256", &R::sha256),
        bidang("kepala", &R::kepala),
        bidang("jumlahBaris", &R::jumlah_baris),
        bidang("saldoAwal", &R::saldo_awal),
        bidang("saldoAkhir", &R::saldo_akhir),
        bidang("transaksi", &R::transaksi),
        bidang_bawaan("isiSaldoAwalTahun", &R::isi_saldo_awal_tahun),
    };
    return baca_rekaman<R>(v, nama, b);
}

namespace {

ojson enkode_baris_arkas(const tr::BarisArkas& a) {
    ojson o = ojson::object();
    o["urutan"] = a.urutan;
    o["uraian"] = a.uraian;
    o["nominal"] = a.nominal;
    o["kodeKegiatan"] = opsional_json(a.kode_kegiatan);
    o["kodeRekening"] = opsional_json(a.kode_rekening);
    return o;
}

// A compact JSON writer for the book. Texts that need escaping or hold
// bytes outside ASCII go through nlohmann itself, so escapes and the
// replacement of invalid UTF-8 are exactly the library's.
//
// Room is made once per row (and per ARKAS line) for all it can take; the
// row is then written through a plain cursor, each write taking the cursor
// and answering the one after it, and the writer is told where the row
// ended. Bytes stored through a char pointer may alias anything, so a
// position kept in the writer itself would be stored and loaded again
// around every write; the cursor stays in a register from key to key.
class PenulisJson {
public:
    // The buffer is sized up front without being filled: pages never written
    // are never touched, and appending is a copy and a pointer bump.
    explicit PenulisJson(std::size_t kira) { tumbuh(kira); }
    // The text, with room left after it for the reply's wrapper to go
    // around it in place.
    std::string selesai() {
        if (teks_.size() - n_ < 16) tumbuh(n_ + 16);
        teks_.resize(n_);
        return std::move(teks_);
    }

    // The cursor, with room for at most `k` bytes after it until the next
    // call; hand back where the writes ended with `maju`.
    [[nodiscard]] char* sediakan(std::size_t k) {
        if (teks_.size() - n_ < k) tumbuh(n_ + k);
        return teks_.data() + n_;
    }
    void maju(char* p) { n_ = static_cast<std::size_t>(p - teks_.data()); }

    // What a text can take at most: each byte six (a control as \u00XX),
    // and its quotes.
    static constexpr std::size_t ruang_teks(std::size_t n) { return 6 * n + 2; }
    static std::size_t ruang_teks(const std::optional<std::string_view>& s) { return s ? ruang_teks(s->size()) : 4; }
    static std::size_t ruang_teks(const std::optional<std::string>& s) { return s ? ruang_teks(s->size()) : 4; }
    static std::size_t ruang_teks(std::string_view s) { return ruang_teks(s.size()); }
    static std::size_t ruang_teks(const std::string& s) { return ruang_teks(s.size()); }

    // Keys and punctuation: their length is known when compiling, so the
    // copy is a few moves.
    template <std::size_t N>
    [[gnu::always_inline]] static char* mentah(char* p, const char (&s)[N]) {
        std::memcpy(p, s, N - 1);
        return p + (N - 1);
    }
    // Plain decimal, as std::to_chars and nlohmann write it: a row has
    // eight numbers and a line two. Eight digits at a time from two
    // independent halves, so that no number waits on a chain of divisions
    // digit pair by digit pair; a number may store up to eight bytes past its
    // end, inside the room made for it, which the next write covers.
    [[gnu::always_inline]] static char* angka(char* p, std::int64_t v) {
        auto u = static_cast<std::uint64_t>(v);
        if (v < 0) {
            *p++ = '-';
            u = 0 - u;
        }
        constexpr std::uint64_t E8 = 100'000'000, E16 = E8 * E8;
        if (u < E8) return sampai_delapan(p, static_cast<std::uint32_t>(u));
        if (u < E16) {
            p = sampai_delapan(p, static_cast<std::uint32_t>(u / E8));
            return delapan(p, static_cast<std::uint32_t>(u % E8));
        }
        p = sampai_delapan(p, static_cast<std::uint32_t>(u / E16));
        p = delapan(p, static_cast<std::uint32_t>(u % E16 / E8));
        return delapan(p, static_cast<std::uint32_t>(u % E8));
    }
    [[gnu::always_inline]] static char* angka(char* p, const std::optional<std::int64_t>& v) {
        return v ? angka(p, *v) : mentah(p, "null");
    }
    [[gnu::always_inline]] static char* boolean(char* p, bool v) {
        return v ? mentah(p, "true") : mentah(p, "false");
    }
    [[gnu::always_inline]] static char* teks(char* p, std::string_view s) {
        *p = '"';
        if (salin_polos(p + 1, s)) [[likely]] {
            p[s.size() + 1] = '"';
            return p + s.size() + 2;
        }
        return teks_lolos(p, s);
    }
    [[gnu::always_inline]] static char* teks(char* p, const std::string& s) { return teks(p, std::string_view(s)); }
    [[gnu::always_inline]] static char* teks(char* p, const std::optional<std::string_view>& s) {
        return s ? teks(p, *s) : mentah(p, "null");
    }
    [[gnu::always_inline]] static char* teks(char* p, const std::optional<std::string>& s) {
        return s ? teks(p, std::string_view(*s)) : mentah(p, "null");
    }

private:
    static constexpr char DUA_DIGIT[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static_assert(std::endian::native == std::endian::little, "the digits are put together in a little-endian word");
    // The eight digits of u < 10^8, leading zeros included, the first in the
    // lowest byte.
    [[gnu::always_inline]] static std::uint64_t kata_delapan(std::uint32_t u) {
        auto pasangan = [](std::uint32_t i) {
            std::uint16_t d;
            std::memcpy(&d, DUA_DIGIT + 2 * i, 2);
            return static_cast<std::uint64_t>(d);
        };
        const std::uint32_t a = u / 10000, b = u % 10000;
        return pasangan(a / 100) | pasangan(a % 100) << 16 | pasangan(b / 100) << 32 | pasangan(b % 100) << 48;
    }
    // Exactly eight digits of u < 10^8.
    [[gnu::always_inline]] static char* delapan(char* p, std::uint32_t u) {
        const std::uint64_t w = kata_delapan(u);
        std::memcpy(p, &w, 8);
        return p + 8;
    }
    // u < 10^8 without leading zeros (stores eight bytes).
    [[gnu::always_inline]] static char* sampai_delapan(char* p, std::uint32_t u) {
        if (u < 10) {
            *p = static_cast<char>('0' + u);
            return p + 1;
        }
        std::uint64_t w = kata_delapan(u);
        // Bytes less '0' are the digit values; the zero bytes below the first
        // non-zero one are the leading zeros.
        const int nol = std::countr_zero(w - 0x3030303030303030ull) / 8;
        w >>= 8 * nol;
        std::memcpy(p, &w, 8);
        return p + 8 - nol;
    }
    // The rare text that needs escaping, out of the way of the plain ones.
    [[gnu::noinline]] static char* teks_lolos(char* p, std::string_view s) {
        const std::string e = ojson(std::string(s)).dump(-1, ' ', false, ojson::error_handler_t::replace);
        std::memcpy(p, e.data(), e.size());
        return p + e.size();
    }
    // Copies the text to `ke` and answers true when no byte needs care: no
    // control, quote, backslash or byte outside ASCII (then what was copied
    // is dropped). Eight bytes at a time, each word checked as it is
    // stored, since the texts are most of the answer and mostly short; the
    // last bytes of a text of eight or more as one word that overlaps the
    // one before, and a shorter text as two halves that may overlap, so
    // that no text is walked byte by byte.
    template <class W>
    [[gnu::always_inline]] static bool kata_polos(W x) {
        constexpr W satu = static_cast<W>(0x0101010101010101ull), tinggi = static_cast<W>(0x8080808080808080ull);
        auto ada_nol = [&](W y) { return static_cast<W>((y - satu) & ~y & tinggi); };
        // A byte below 0x20 is the only kind whose value minus 0x20 borrows
        // while the byte itself has its high bit clear.
        W kendali = static_cast<W>((x - 0x20 * satu) & ~x & tinggi);
        return !((x & tinggi) | kendali | ada_nol(x ^ static_cast<W>('"' * satu)) |
                 ada_nol(x ^ static_cast<W>('\\' * satu)));
    }
    template <class W>
    [[gnu::always_inline]] static bool salin_kata(char* ke, const char* dari) {
        W x;
        std::memcpy(&x, dari, sizeof x);
        std::memcpy(ke, &x, sizeof x);
        return kata_polos(x);
    }
    [[gnu::always_inline]] static bool salin_polos(char* ke, std::string_view s) {
        const char* d = s.data();
        const std::size_t n = s.size();
        if (n > 16) {
            std::size_t i = 0;
            for (; i + 8 <= n; i += 8)
                if (!salin_kata<std::uint64_t>(ke + i, d + i)) return false;
            return i == n || salin_kata<std::uint64_t>(ke + n - 8, d + n - 8);
        }
        // The usual short text as two words that may overlap, checked
        // together.
        if (n >= 8) return salin_kata<std::uint64_t>(ke, d) & salin_kata<std::uint64_t>(ke + n - 8, d + n - 8);
        if (n >= 4) return salin_kata<std::uint32_t>(ke, d) & salin_kata<std::uint32_t>(ke + n - 4, d + n - 4);
        for (std::size_t i = 0; i < n; ++i) {
            auto c = static_cast<unsigned char>(d[i]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
            ke[i] = static_cast<char>(c);
        }
        return true;
    }
    void tumbuh(std::size_t minimal) {
        std::size_t baru = std::max(minimal, teks_.size() * 2);
        teks_.resize_and_overwrite(baru, [](char*, std::size_t n) { return n; });
    }
    std::string teks_;
    std::size_t n_ = 0;
};

// Room for a row or a line beside its texts: every key and punctuation of
// the row (under 400 bytes), its eight numbers (20 bytes each at most, and
// the eight bytes the last one may store past its end) and its flag, with
// room to spare.
constexpr std::size_t RUANG_BARIS = 1024;
constexpr std::size_t RUANG_ARKAS = 256;

void tulis_arkas(PenulisJson& w, bool pertama, const auto& a) {
    using P = PenulisJson;
    char* p = w.sediakan(RUANG_ARKAS + P::ruang_teks(a.uraian) + P::ruang_teks(a.kode_kegiatan) +
                         P::ruang_teks(a.kode_rekening));
    if (!pertama) *p++ = ',';
    p = P::mentah(p, "{\"urutan\":"), p = P::angka(p, a.urutan);
    p = P::mentah(p, ",\"uraian\":"), p = P::teks(p, a.uraian);
    p = P::mentah(p, ",\"nominal\":"), p = P::angka(p, a.nominal);
    p = P::mentah(p, ",\"kodeKegiatan\":"), p = P::teks(p, a.kode_kegiatan);
    p = P::mentah(p, ",\"kodeRekening\":"), p = P::teks(p, a.kode_rekening);
    *p++ = '}';
    w.maju(p);
}

void tulis_semua_arkas(PenulisJson& w, const tr::BarisBuku& b) {
    for (std::size_t i = 0; i < b.baris_arkas.size(); ++i) tulis_arkas(w, i == 0, b.baris_arkas[i]);
}
// The walk's lines are written as they are read from the engine.
void tulis_semua_arkas(PenulisJson& w, const tr::TampilanBaris& b) {
    tr::TampilanBarisArkas a;
    for (bool pertama = true; b.baris_arkas->berikut(a); pertama = false) tulis_arkas(w, pertama, a);
}

// One writer for the owning rows of a built book and the rows of the walk,
// so both give the same bytes; `koma` puts the comma before a row that is
// not the first.
template <class Baris>
void tulis_baris(PenulisJson& w, const Baris& b, bool koma) {
    using P = PenulisJson;
    char* p = w.sediakan(RUANG_BARIS + P::ruang_teks(b.tanggal) + P::ruang_teks(b.jenis) + P::ruang_teks(b.kas) +
                         P::ruang_teks(b.no_bukti) + P::ruang_teks(b.uraian) + P::ruang_teks(b.kode_kegiatan) +
                         P::ruang_teks(b.nama_kegiatan) + P::ruang_teks(b.kode_rekening) +
                         P::ruang_teks(b.nama_rekening) + P::ruang_teks(b.jenis_pajak) + P::ruang_teks(b.asal) +
                         P::ruang_teks(b.dibatalkan_pada) + P::ruang_teks(b.alasan_batal));
    if (koma) *p++ = ',';
    p = P::mentah(p, "{\"id\":"), p = P::angka(p, b.id);
    p = P::mentah(p, ",\"tanggal\":"), p = P::teks(p, b.tanggal);
    p = P::mentah(p, ",\"jenis\":"), p = P::teks(p, b.jenis);
    p = P::mentah(p, ",\"kas\":"), p = P::teks(p, b.kas);
    p = P::mentah(p, ",\"nominal\":"), p = P::angka(p, b.nominal);
    p = P::mentah(p, ",\"noBukti\":"), p = P::teks(p, b.no_bukti);
    p = P::mentah(p, ",\"uraian\":"), p = P::teks(p, b.uraian);
    p = P::mentah(p, ",\"kodeKegiatan\":"), p = P::teks(p, b.kode_kegiatan);
    p = P::mentah(p, ",\"namaKegiatan\":"), p = P::teks(p, b.nama_kegiatan);
    p = P::mentah(p, ",\"kodeRekening\":"), p = P::teks(p, b.kode_rekening);
    p = P::mentah(p, ",\"namaRekening\":"), p = P::teks(p, b.nama_rekening);
    p = P::mentah(p, ",\"jenisPajak\":"), p = P::teks(p, b.jenis_pajak);
    p = P::mentah(p, ",\"asal\":"), p = P::teks(p, b.asal);
    p = P::mentah(p, ",\"dibatalkanPada\":"), p = P::teks(p, b.dibatalkan_pada);
    p = P::mentah(p, ",\"alasanBatal\":"), p = P::teks(p, b.alasan_batal);
    p = P::mentah(p, ",\"adaSpj\":"), p = P::boolean(p, b.ada_spj);
    p = P::mentah(p, ",\"indukId\":"), p = P::angka(p, b.induk_id);
    p = P::mentah(p, ",\"barisArkas\":[");
    w.maju(p);
    // The lines make their own room; the rest of the row needs its own.
    tulis_semua_arkas(w, b);
    p = w.sediakan(RUANG_BARIS);
    p = P::mentah(p, "],\"ubahTunai\":"), p = P::angka(p, b.ubah_tunai);
    p = P::mentah(p, ",\"ubahBank\":"), p = P::angka(p, b.ubah_bank);
    p = P::mentah(p, ",\"saldoTunai\":"), p = P::angka(p, b.saldo_tunai);
    p = P::mentah(p, ",\"saldoBank\":"), p = P::angka(p, b.saldo_bank);
    *p++ = '}';
    w.maju(p);
}

}  // namespace

// The book written out while it is walked: no record of the whole book is
// built first.
Jawaban tulis_buku(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai, std::string_view selesai) {
    using P = PenulisJson;
    // Room for a busy year up front (the dashboard and the yearly reports ask
    // for one; 400 rows a month write about 4.5 MB): pages never written are
    // never touched, while growing by doubling would copy the text and fault
    // in new pages at every step.
    PenulisJson w(8u << 20);
    bool pertama = true;
    auto akhir = tr::jelajahi_tampilan_buku(
        k, sumber_dana_id, mulai, selesai,
        [&](const tr::SaldoBuku& s) {
            char* p = w.sediakan(RUANG_BARIS);
            p = P::mentah(p, "{\"saldoAwalTunai\":"), p = P::angka(p, s.tunai);
            p = P::mentah(p, ",\"saldoAwalBank\":"), p = P::angka(p, s.bank);
            p = P::mentah(p, ",\"baris\":[");
            w.maju(p);
        },
        [&](const tr::TampilanBaris& b) {
            tulis_baris(w, b, !pertama);
            pertama = false;
        });
    if (!akhir) return galat_ke_ipc(akhir.error());
    char* p = w.sediakan(RUANG_BARIS);
    p = P::mentah(p, "],\"saldoAkhirTunai\":"), p = P::angka(p, akhir->tunai);
    p = P::mentah(p, ",\"saldoAkhirBank\":"), p = P::angka(p, akhir->bank);
    *p++ = '}';
    w.maju(p);
    return Jawaban{true, w.selesai()};
}

std::string tulis_baris_buku(const tr::BarisBuku& b) {
    PenulisJson w(640);
    tulis_baris(w, b, false);
    return w.selesai();
}

ojson enkode_detail_transaksi(const tr::DetailTransaksi& d) {
    ojson o = ojson::object();
    o["id"] = d.id;
    o["sumberDanaId"] = d.sumber_dana_id;
    o["tahun"] = d.tahun;
    o["tanggal"] = d.tanggal;
    o["jenis"] = d.jenis;
    o["kas"] = opsional_json(d.kas);
    o["nominal"] = d.nominal;
    o["noBukti"] = opsional_json(d.no_bukti);
    o["uraian"] = d.uraian;
    o["kodeKegiatan"] = opsional_json(d.kode_kegiatan);
    o["namaKegiatan"] = opsional_json(d.nama_kegiatan);
    o["kodeRekening"] = opsional_json(d.kode_rekening);
    o["namaRekening"] = opsional_json(d.nama_rekening);
    o["asal"] = d.asal;
    o["dibatalkanPada"] = opsional_json(d.dibatalkan_pada);
    o["adaSpj"] = d.ada_spj;
    o["barisArkas"] = daftar_json(d.baris_arkas, enkode_baris_arkas);
    return o;
}

ojson enkode_pajak_terkait(const tr::PajakTerkait& p) {
    ojson o = ojson::object();
    o["id"] = p.id;
    o["tanggal"] = p.tanggal;
    o["jenis"] = p.jenis;
    o["jenisPajak"] = opsional_json(p.jenis_pajak);
    o["nominal"] = p.nominal;
    o["uraian"] = p.uraian;
    return o;
}

ojson enkode_pratinjau_impor(const im::PratinjauImpor& p) {
    ojson o = ojson::object();
    o["galat"] = p.galat;
    o["peringatan"] = p.peringatan;
    ojson saldo = ojson::object();
    saldo["bank"] = p.saldo_awal_db.bank;
    saldo["tunai"] = p.saldo_awal_db.tunai;
    o["saldoAwalDb"] = std::move(saldo);
    o["bolehIsiSaldoAwalTahun"] = p.boleh_isi_saldo_awal_tahun;
    return o;
}

ojson enkode_impor_batch(const im::ImporBatch& b) {
    ojson o = ojson::object();
    o["id"] = b.id;
    o["tahun"] = b.tahun;
    o["bulan"] = b.bulan;
    o["namaFile"] = b.nama_file;
    o["jumlahBaris"] = b.jumlah_baris;
    o["jumlahTransaksi"] = b.jumlah_transaksi;
    o["saldoAkhirBank"] = b.saldo_akhir_bank;
    o["saldoAkhirTunai"] = b.saldo_akhir_tunai;
    o["dibuatPada"] = b.dibuat_pada;
    o["dibatalkanPada"] = opsional_json(b.dibatalkan_pada);
    o["alasanBatal"] = opsional_json(b.alasan_batal);
    return o;
}

}  // namespace lumbira::perintah
