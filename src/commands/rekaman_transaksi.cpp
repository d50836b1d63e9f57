// The field tables of the cash-book and import records declared in
// rekaman_transaksi.hpp, and the writers of what the cash-book commands
// answer.
#include "commands/rekaman_transaksi.hpp"

#include <algorithm>
#include <charconv>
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
// Room is made once per row (and per ARKAS line) for all it can take, so
// that each key, text and number after that is a plain copy with no check
// of the buffer: `sediakan` before, then the writes.
class PenulisJson {
public:
    // The buffer is sized up front without being filled: pages never written
    // are never touched, and appending is a copy and a pointer bump.
    explicit PenulisJson(std::size_t kira) { tumbuh(kira); }
    std::string selesai() {
        teks_.resize(n_);
        return std::move(teks_);
    }

    // Room for what follows: at most `k` bytes until the next call.
    void sediakan(std::size_t k) {
        if (teks_.size() - n_ < k) tumbuh(n_ + k);
    }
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
    [[gnu::always_inline]] void mentah(const char (&s)[N]) {
        salin(s, N - 1);
    }
    void angka(std::int64_t v) {
        auto [p, ec] = std::to_chars(teks_.data() + n_, teks_.data() + n_ + 20, v);
        n_ = static_cast<std::size_t>(p - teks_.data());
    }
    void boolean(bool v) {
        if (v)
            mentah("true");
        else
            mentah("false");
    }
    [[gnu::always_inline]] void teks(std::string_view s) {
        char* p = teks_.data() + n_;
        *p = '"';
        if (salin_polos(p + 1, s)) [[likely]] {
            p[s.size() + 1] = '"';
            n_ += s.size() + 2;
        } else {
            teks_lolos(s);
        }
    }
    void teks(const std::string& s) { teks(std::string_view(s)); }
    void teks(const std::optional<std::string>& s) {
        if (s)
            teks(std::string_view(*s));
        else
            mentah("null");
    }
    void teks(const std::optional<std::string_view>& s) {
        if (s)
            teks(*s);
        else
            mentah("null");
    }
    void angka(const std::optional<std::int64_t>& v) {
        if (v)
            angka(*v);
        else
            mentah("null");
    }

private:
    // The rare text that needs escaping, out of the way of the plain ones.
    [[gnu::noinline]] void teks_lolos(std::string_view s) {
        const std::string e = ojson(std::string(s)).dump(-1, ' ', false, ojson::error_handler_t::replace);
        salin(e.data(), e.size());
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
        if (n >= 8) {
            std::size_t i = 0;
            for (; i + 8 <= n; i += 8)
                if (!salin_kata<std::uint64_t>(ke + i, d + i)) return false;
            return i == n || salin_kata<std::uint64_t>(ke + n - 8, d + n - 8);
        }
        if (n >= 4) return salin_kata<std::uint32_t>(ke, d) && salin_kata<std::uint32_t>(ke + n - 4, d + n - 4);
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
    // Inlined, so that the copy of a key, whose length is known when
    // compiling, becomes a few moves instead of a call.
    [[gnu::always_inline]] void salin(const char* s, std::size_t k) {
        std::memcpy(teks_.data() + n_, s, k);
        n_ += k;
    }
    std::string teks_;
    std::size_t n_ = 0;
};

// Room for a row or a line beside its texts: every key and punctuation of
// the row (under 400 bytes), its eight numbers (20 bytes each at most) and
// its flag, with room to spare.
constexpr std::size_t RUANG_BARIS = 1024;
constexpr std::size_t RUANG_ARKAS = 256;

void tulis_arkas(PenulisJson& w, bool pertama, const auto& a) {
    w.sediakan(RUANG_ARKAS + PenulisJson::ruang_teks(a.uraian) + PenulisJson::ruang_teks(a.kode_kegiatan) +
               PenulisJson::ruang_teks(a.kode_rekening));
    if (pertama)
        w.mentah("{\"urutan\":");
    else
        w.mentah(",{\"urutan\":");
    w.angka(a.urutan);
    w.mentah(",\"uraian\":"), w.teks(a.uraian);
    w.mentah(",\"nominal\":"), w.angka(a.nominal);
    w.mentah(",\"kodeKegiatan\":"), w.teks(a.kode_kegiatan);
    w.mentah(",\"kodeRekening\":"), w.teks(a.kode_rekening);
    w.mentah("}");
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
// so both give the same bytes.
template <class Baris>
void tulis_baris(PenulisJson& w, const Baris& b) {
    using P = PenulisJson;
    w.sediakan(RUANG_BARIS + P::ruang_teks(b.tanggal) + P::ruang_teks(b.jenis) + P::ruang_teks(b.kas) +
               P::ruang_teks(b.no_bukti) + P::ruang_teks(b.uraian) + P::ruang_teks(b.kode_kegiatan) +
               P::ruang_teks(b.nama_kegiatan) + P::ruang_teks(b.kode_rekening) + P::ruang_teks(b.nama_rekening) +
               P::ruang_teks(b.jenis_pajak) + P::ruang_teks(b.asal) + P::ruang_teks(b.dibatalkan_pada) +
               P::ruang_teks(b.alasan_batal));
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
    w.mentah(",\"barisArkas\":[");
    tulis_semua_arkas(w, b);
    // The lines made their own room; the rest of the row needs its own.
    w.sediakan(RUANG_BARIS);
    w.mentah("]");
    w.mentah(",\"ubahTunai\":"), w.angka(b.ubah_tunai);
    w.mentah(",\"ubahBank\":"), w.angka(b.ubah_bank);
    w.mentah(",\"saldoTunai\":"), w.angka(b.saldo_tunai);
    w.mentah(",\"saldoBank\":"), w.angka(b.saldo_bank);
    w.mentah("}");
}

}  // namespace

// The book written out while it is walked: no record of the whole book is
// built first.
Jawaban tulis_buku(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai, std::string_view selesai) {
    // Room for a busy year up front (the dashboard and the yearly reports ask
    // for one; 400 rows a month write about 4.5 MB): pages never written are
    // never touched, while growing by doubling would copy the text and fault
    // in new pages at every step.
    PenulisJson w(8u << 20);
    bool pertama = true;
    auto akhir = tr::jelajahi_tampilan_buku(
        k, sumber_dana_id, mulai, selesai,
        [&](const tr::SaldoBuku& s) {
            w.sediakan(RUANG_BARIS);
            w.mentah("{\"saldoAwalTunai\":"), w.angka(s.tunai);
            w.mentah(",\"saldoAwalBank\":"), w.angka(s.bank);
            w.mentah(",\"baris\":[");
        },
        [&](const tr::TampilanBaris& b) {
            w.sediakan(1);
            if (!pertama) w.mentah(",");
            pertama = false;
            tulis_baris(w, b);
        });
    if (!akhir) return galat_ke_ipc(akhir.error());
    w.sediakan(RUANG_BARIS);
    w.mentah("],\"saldoAkhirTunai\":"), w.angka(akhir->tunai);
    w.mentah(",\"saldoAkhirBank\":"), w.angka(akhir->bank);
    w.mentah("}");
    return Jawaban{true, w.selesai()};
}

std::string tulis_baris_buku(const tr::BarisBuku& b) {
    PenulisJson w(640);
    tulis_baris(w, b);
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
