/*
 * Builds data folders in old record layouts and reads converted files back for checking. Bytes
 * assembles a zero-filled record of fixed size at absolute offsets, and GravaArquivo puts such
 * records behind a header of the same size. GravaBaseVersao1 combines the record builders into a
 * whole folder, with the version record beside them. ExecutaPasso then initialises a conversion
 * step and hands it that stored version, after which Registro and Leitura pick out single records
 * and fields.
 */
#pragma once
// Fixture of the conversion tests: writes old bases (layout versions 1 to 4)
// byte by byte from the old-layout tables, independently of the converter's
// code, and reads records and digests back (digests through the md5sum tool).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/RegVersao.h"

// One disk record being built.
class Bytes {
public:
    explicit Bytes(size_t n) : b_(n, '\0') {}
    Bytes& u8(size_t o, uint8_t v) {
        // at() throws when the offset is past the record, so a mistyped offset fails the test
        // instead of damaging memory.
        b_.at(o) = static_cast<char>(v);
        return *this;
    }
    Bytes& u16(size_t o, uint16_t v) { return put(o, &v, 2); }
    Bytes& u32(size_t o, uint32_t v) { return put(o, &v, 4); }
    Bytes& u64(size_t o, uint64_t v) { return put(o, &v, 8); }
    // Writes no terminator: the zero fill ends a short text, and one that fills its field has
    // none. Field widths are not checked, only the end of the record, so a longer text runs into
    // the next field.
    Bytes& texto(size_t o, const std::string& t) { return put(o, t.data(), t.size()); }
    // Later calls overwrite earlier ones, so a builder that fills a range and then sets a field
    // inside it must keep that order.
    Bytes& enche(size_t o, size_t n, uint8_t v) {
        for (size_t i = 0; i < n; ++i) u8(o + i, v);
        return *this;
    }
    const std::string& str() const { return b_; }
    size_t size() const { return b_.size(); }

private:
    // Copies values in the machine's own byte order. memcpy also serves unaligned fields, such as
    // the 32-bit one at offset 170 in MestreFilialV2.
    Bytes& put(size_t o, const void* p, size_t n) {
        if (o + n > b_.size()) throw std::out_of_range("campo fora do registro");
        std::memcpy(b_.data() + o, p, n);
        return *this;
    }
    std::string b_;
};

// Fields of a record read back.
class Leitura {
public:
    explicit Leitura(std::string b) : b_(std::move(b)) {}
    uint8_t u8(size_t o) const { return static_cast<uint8_t>(b_.at(o)); }
    uint16_t u16(size_t o) const {
        uint16_t v;
        std::memcpy(&v, at(o, 2), 2);
        return v;
    }
    uint32_t u32(size_t o) const {
        uint32_t v;
        std::memcpy(&v, at(o, 4), 4);
        return v;
    }
    uint64_t u64(size_t o) const {
        uint64_t v;
        std::memcpy(&v, at(o, 8), 8);
        return v;
    }
    // Cuts at the first NUL; with none in the n bytes, find gives npos and the full width is
    // returned.
    std::string texto(size_t o, size_t n) const {
        std::string t(at(o, n), n);
        return t.substr(0, t.find('\0'));
    }
    // Keeps embedded NULs, which digests and zero checks need; texto would drop everything after
    // the first one.
    std::string bruto(size_t o, size_t n) const { return std::string(at(o, n), n); }
    bool zeros(size_t o, size_t n) const { return bruto(o, n) == std::string(n, '\0'); }
    size_t size() const { return b_.size(); }

private:
    // Bounds check shared by the multi-byte reads. The pointer is into b_, so it is good only
    // while this object lives.
    const char* at(size_t o, size_t n) const {
        if (o + n > b_.size()) throw std::out_of_range("campo fora do registro");
        return b_.data() + o;
    }
    std::string b_;
};

class BaseConversaoTeste : public BaseTeste {
protected:
    // A record file: zero header, then the records.
    static void GravaArquivo(const std::string& caminho, size_t tamanho,
                             const std::vector<Bytes>& registros) {
        // The header takes exactly one record, so record i starts at i * tamanho: with 144-byte
        // records the first is at 144, and two records make a 432-byte file.
        std::string conteudo(tamanho, '\0');
        for (const Bytes& r : registros) {
            // A record of another size would shift all those after it, and the test would then
            // read wrong fields.
            if (r.size() != tamanho) throw std::logic_error("tamanho de registro");
            conteudo += r.str();
        }
        Grava(caminho, conteudo);
    }
    // Record i (0 the header) of a file of records of `tamanho` bytes.
    static Leitura Registro(const std::string& caminho, size_t tamanho, size_t i) {
        const std::string todo = Le(caminho);
        // A record past the end comes back empty: size() is 0 and reading a field from it throws.
        if ((i + 1) * tamanho > todo.size()) return Leitura(std::string());
        return Leitura(todo.substr(i * tamanho, tamanho));
    }
    static size_t Quantidade(const std::string& caminho, size_t tamanho) {
        // Takes off the header: 432 bytes of 144 give 3 - 1 = 2. The file must hold at least its
        // header, since 0 - 1 would wrap to the largest size_t. An incomplete record at the end is
        // not counted.
        return Le(caminho).size() / tamanho - 1;
    }
    // md5sum of bytes, as lowercase hex.
    std::string Md5sum(const std::string& bytes) {
        // Lies in the test's root folder, outside the data folder, and is rewritten on each call.
        const std::string arquivo = pasta_.Arquivo("md5.bin");
        Grava(arquivo, bytes);
        std::string comando = "md5sum '" + arquivo + "'";
        FILE* p = popen(comando.c_str(), "r");
        char linha[128] = {};
        // When the tool gives no output the result is empty, which cannot equal a 32-byte digest,
        // so the comparison fails.
        if (p == nullptr || fgets(linha, sizeof linha, p) == nullptr) {
            if (p) pclose(p);
            return {};
        }
        pclose(p);
        return std::string(linha, 32);
    }
    // The digest of a record is that of its first n − 32 bytes.
    void ConfereDigest(const Leitura& r) {
        // Keeps the subtraction below from wrapping on a short or missing record. It ends only
        // this helper, not the calling test.
        ASSERT_GT(r.size(), 32u);
        EXPECT_EQ(r.bruto(r.size() - 32, 32), Md5sum(r.bruto(0, r.size() - 32)));
    }

    // The version record: base version then the eight group versions.
    void GravaVersao(const std::string& pasta, uint16_t base, std::vector<uint16_t> grupos,
                     uint32_t criacao = 20120101) {
        Bytes v(64);
        v.u32(0, criacao).u32(4, 20120102).u16(8, base);
        // Group i sits at 10 + 2 * i, so eight groups fill bytes 10 to 25 and the rest stays zero.
        for (size_t i = 0; i < grupos.size(); ++i) v.u16(10 + 2 * i, grupos[i]);
        // Written directly, not through GravaArquivo: this file is one bare 64-byte record with no
        // header.
        Grava(pasta + "/QHVERSAO.DAT", v.str());
    }
    Leitura Versao(const std::string& pasta) { return Leitura(Le(pasta + "/QHVERSAO.DAT")); }

    // Runs one step (and the steps it inherits) over the stored version.
    template <class Passo>
    long ExecutaPasso(bool replicado = false, Passo* passo = nullptr) {
        Passo proprio;
        // A caller that wants to examine the step afterwards passes its own; otherwise a local one
        // is used and discarded.
        if (passo == nullptr) passo = &proprio;
        passo->Replicado = replicado;
        // The folder choice is set before this call, and a negative status is returned without
        // reading the version or converting.
        if (const long r = passo->Inicializa(kEmpresa, 1, 1); r < 0) return r;
        REG_QH_VERSAO versao{};
        const std::string bytes = Le((replicado ? Replicado("") : dados_ + "/") + "QHVERSAO.DAT");
        // Copies no more than the file holds; after a short or missing file the remaining fields
        // are the zeros set above.
        std::memcpy(&versao, bytes.data(), std::min(bytes.size(), sizeof versao));
        return passo->Converte(versao);
    }

    // Old-layout records of each group, as the tables give them.
    static Bytes LogCOO(uint16_t tipoOperacao, uint32_t coo, const std::string& serie = "SERIE01") {
        Bytes r(144);
        r.u64(0, 123456789).u32(24, coo).u32(48, 20120105).u16(64, tipoOperacao).texto(66, serie);
        return r;
    }
    static Bytes MestreFilialV2(const std::string& uf) {
        Bytes r(256);
        // Bytes 0 to 47 hold 1 to 48, all different, so a block copied from a shifted offset is
        // noticed.
        for (size_t i = 0; i < 48; ++i) r.u8(i, static_cast<uint8_t>(i + 1));
        r.u16(48, 15).u8(50, 1);
        // Each flag holds its own offset, 51 to 67, so two swapped flags can be told apart.
        for (size_t i = 51; i <= 67; ++i) r.u8(i, static_cast<uint8_t>(i));  // 17 flags
        r.u32(170, 1).u16(174, 2).u16(176, 30).u32(178, 20110301).texto(182, uf);
        // The values run from 7 to 21 over scattered offsets; the bytes skipped between them, such
        // as 187 and 191, stay zero.
        r.u8(186, 7).u8(188, 8).u8(189, 9).u8(190, 10).u8(192, 11).u8(195, 12).u8(196, 13);
        r.u8(197, 14).u8(198, 15).u8(200, 16).u8(201, 17).u8(202, 18).u8(203, 19).u8(206, 20);
        // Bytes 69 to 169 get the filler 0xEE, which none of the named fields here uses, so it is
        // easy to recognise if it turns up in a converted field.
        r.u8(208, 21).enche(69, 101, 0xEE).u8(211, 0xEE).u8(212, 0xEE);
        return r;
    }
    static Bytes Atalho(uint32_t tela, uint32_t comando, uint8_t tecla, uint8_t mod = 0,
                        uint8_t mostra = 1) {
        Bytes r(24);
        r.u32(0, tela).u32(4, comando).u8(8, tecla).u8(9, mod).u8(11, mostra);
        return r;
    }

    // A whole base at version 1 in every group that has steps.
    void GravaBaseVersao1(const std::string& pasta) {
        // Creates missing parent folders too, so the base can also be built in a nested folder
        // that SetUp does not make.
        std::filesystem::create_directories(pasta);
        GravaVersao(pasta, 1, {1, 1, 1, 1, 1, 1, 1, 1});
        GravaArquivo(pasta + "/QHMESTRE.DAT", 512, {});
        // Master group.
        GravaArquivo(pasta + "/QHCOO20120105.DAT", 144, {LogCOO(7, 100), LogCOO(50, 101)});
        GravaArquivo(pasta + "/QHCOO.DAT", 144, {LogCOO(1, 5)});
        GravaArquivo(pasta + "/QHMESFIL.DAT", 256, {MestreFilialV2("BA")});
        Bytes limite(16);
        limite.u32(0, 77);
        // The same record goes in twice, so this file holds a duplicate.
        GravaArquivo(pasta + "/QHLIMDES.DAT", 16, {limite, limite});
        GravaArquivo(pasta + "/QHATALHO.DAT", 24, {Atalho(1, 7, 65)});
        // ERP-connection group.
        GravaMarcaModeloV1(pasta);
        GravaArquivo(pasta + "/QHPROSRV.DAT", 240, {ProdutoV2(std::string(52, 'N'))});
        GravaArquivo(pasta + "/QHECFCAB.DAT", 240, {ECFV2()});
        GravaEstoqueV2(pasta);
        GravaArquivo(pasta + "/QHUSUPRM.DAT", 256, {PermissaoV2()});
        GravaArquivo(pasta + "/QHFRMPGT.DAT", 128, {FormaPagtoV2()});
        GravaArquivo(pasta + "/QHUSUARI.DAT", 128, {UsuarioV3("joao", "abc")});
        GravaArquivo(pasta + "/QHPSCODI.DAT", 24, {CodigoV4("7891234567890")});
        // Coupon group.
        GravaArquivo(pasta + "/QHCXCF20120105.DAT", 264, {CupomV1(1, 2, 31, 32)});
        // Two items, of types P and S, agree with the coupon above, which gives first item 1 and
        // count 2. Its two price tables, 31 and 32, differ, so a mix-up between the types shows.
        GravaArquivo(pasta + "/QHCXIT20120105.DAT", 304, {ItemCupomV1('P'), ItemCupomV1('S')});
        GravaArquivo(pasta + "/QHCXIL20120105.DAT", 24, {LoteV1(0), LoteV1(2)});
        GravaArquivo(pasta + "/QHCXIF20120105.DAT", 32,
                     {Auxiliar(1111, 21, 1), Auxiliar(2222, 22, 2)});
        GravaArquivo(pasta + "/QHCXTF20120105.DAT", 168, {TEFV1()});
        GravaArquivo(pasta + "/QHCXCH20120105.DAT", 184, {ChequeV1()});
        // Summary maps.
        GravaArquivo(pasta + "/QHMRCAB20120105.DAT", 272, {MapaV1(1234, 0, 0), MapaV1(9, 0, 10)});
        // Pre-sales and DAVs.
        GravaArquivo(pasta + "/QHPV201201.DAT", 240, {PVDAVV1(1, 2, 41, 42)});
        GravaArquivo(pasta + "/QHPI201201.DAT", 128, {ItemPVDAVV1('P'), ItemPVDAVV1('S')});
        // The records filled with a single value use 3, 4 and 5, a different one per file, so
        // their contents cannot be confused.
        GravaArquivo(pasta + "/QHPC201201.DAT", 104, {Bytes(104).enche(0, 104, 3)});
        GravaArquivo(pasta + "/QHPL201201.DAT", 24, {LoteV1(0), LoteV1(1)});
        // Only one record here against two items, unlike the coupon files, which have two of each.
        GravaArquivo(pasta + "/QHPF201201.DAT", 32, {Auxiliar(3333, 23, 1)});
        GravaArquivo(pasta + "/QHPP201201.DAT", 16, {Bytes(16).enche(0, 16, 4)});
        GravaArquivo(pasta + "/QHPO201201.DAT", 112, {InfoOSV1()});
        GravaArquivo(pasta + "/QHPVDAVC.DAT", 24, {Bytes(24).enche(0, 24, 5)});
    }

    void GravaMarcaModeloV1(const std::string& pasta) {
        // Text file: "ZV", then length-prefixed texts.
        std::string textos = "ZV";
        const std::string descricao = "Impressora XPTO";
        // Taken before the append, so it points at the length prefix: 2, right after "ZV". The
        // length 15 then fills bytes 2 and 3, and the text bytes 4 to 18.
        const uint64_t posicao = textos.size();
        const uint16_t n = static_cast<uint16_t>(descricao.size());
        textos.append(reinterpret_cast<const char*>(&n), 2).append(descricao);
        Grava(pasta + "/QHMARTXT.DAT", textos);
        Bytes r(40);
        r.u64(0, posicao).u32(8, 4242).u8(12, 2).u8(13, 9).texto(14, "MOD-01");
        GravaArquivo(pasta + "/QHMARMOD.DAT", 40, {r});
    }
    static Bytes ProdutoV2(const std::string& nome) {
        Bytes r(240);
        r.u64(0, 15000).u64(8, 100).u32(16, 555).u32(36, 0xDDDDDDDD).u32(40, 66);
        // The name field runs from 106 to 157. The 52 letters used in GravaBaseVersao1 fill it
        // completely, so no terminator separates it from the text at 158.
        r.u32(72, 116).u16(104, 22).texto(106, nome).texto(158, "12345678").u8(176, 'P');
        r.u8(177, 2).u8(178, 'T').u8(179, 'A').u8(180, 1).texto(181, "REF-9").enche(197, 5, 0xEE);
        r.u16(202, 0x0202).u32(204, 0x04040404).enche(208, 32, 'x');
        return r;
    }
    static Bytes ECFV2() {
        Bytes r(240);
        r.u32(0, 1).u32(4, 2).u32(8, 3).u32(28, 20120101).u32(32, 101010);
        r.u16(36, 7).u8(38, 1).texto(39, "ECF1").texto(49, "MARCA").texto(79, "MODELO");
        r.texto(101, "SERIE01").enche(131, 40, 0xEE).texto(171, "01.00.00").texto(183, "ECF-IF");
        r.u8(191, 1).u8(192, 1).u8(193, 0xEE).u8(194, 1).u8(195, 1).u8(196, 3).u8(197, 9);
        return r;
    }
    void GravaEstoqueV2(const std::string& pasta) {
        Bytes controle(24);
        controle.u32(0, 5).u16(20, 3);
        Bytes zero(24);  // branch 0, value 0
        GravaArquivo(pasta + "/QHCTRES.DAT", 24, {controle, zero});
        // The mark at offset 0 tells the rows apart after conversion. Of the four rows below, only
        // marks 1 and 4 have the pair 5 and 3 of the first control record; 2 differs in branch and
        // 3 in value. Mark 5, in the second file, matches the all-zero control record.
        auto saldo = [](uint32_t filial, uint16_t valor, uint32_t marca) {
            Bytes r(104);
            r.u32(0, marca).u32(32, filial).u16(40, valor);
            return r;
        };
        GravaArquivo(pasta + "/QHSLDES0001.DAT", 104,
                     {saldo(5, 3, 1), saldo(6, 3, 2), saldo(5, 4, 3), saldo(5, 3, 4)});
        GravaArquivo(pasta + "/QHSLDES0002.DAT", 104, {saldo(0, 0, 5)});
    }
    static Bytes PermissaoV2() {
        Bytes r(256);
        r.enche(0, 256, 1).u32(0, 9);
        // These four bytes replace part of the fill of ones with distinct values, so each can be
        // followed to its new place.
        r.u8(235, 0x35).u8(236, 0x36).u8(237, 0x37).u8(238, 0x38);
        return r;
    }
    static Bytes FormaPagtoV2() {
        Bytes r(128);
        r.u32(0, 12).texto(4, "DIN").texto(16, "Dinheiro").texto(68, "TOT").enche(84, 5, 6);
        r.enche(89, 39, 0xEE);
        return r;
    }
    static uint8_t ByteSenha() { return 0x5A; }
    static Bytes UsuarioV3(const std::string& apelido, const std::string& senha) {
        Bytes r(128);
        r.u32(0, 31).u32(4, 0x01020304).u16(8, 0x0506).texto(10, apelido).texto(28, "Joao Silva");
        // All 18 bytes, 68 to 85, are XORed with the mask, padding included. For "abc" they are
        // 0x3B, 0x38, 0x39 and then fifteen times 0x5A; characters after the 18th are dropped.
        for (size_t i = 0; i < 18; ++i) {
            const uint8_t c = i < senha.size() ? static_cast<uint8_t>(senha[i]) : 0;
            r.u8(68 + i, c ^ ByteSenha());
        }
        r.u8(86, 1).u8(87, 1).u8(88, 7).enche(89, 39, 0xEE);
        return r;
    }
    static Bytes CodigoV4(const std::string& codigo) {
        Bytes r(24);
        // The 13 digits used in GravaBaseVersao1 take bytes 4 to 16, and zeros follow up to the
        // byte at 20.
        r.u32(0, 77).texto(4, codigo).u8(20, 2).u8(21, 0xEE);
        return r;
    }
    static Bytes CupomV1(uint32_t primeiroItem, uint32_t itens, uint32_t tabProduto,
                         uint32_t tabServico) {
        Bytes r(264);
        r.enche(0, 88, 1).u64(88, 700).u64(224, 800);
        // Current offsets 104 to 215 less 8: price tables 160/164, items 168/172.
        r.u32(160, tabProduto).u32(164, tabServico).u32(168, primeiroItem).u32(172, itens);
        // The last 32 bytes, 232 to 263, are where ConfereDigest looks for a digest. The letters
        // 'x' are not a real one, so a digest left unrecomputed fails that check.
        r.enche(208, 10, 2).enche(218, 6, 0xEE).enche(232, 32, 'x');
        return r;
    }
    static Bytes ItemCupomV1(char tipo) {
        Bytes r(304);
        r.enche(0, 176, 1).enche(176, 40, 2).texto(216, "T18").texto(222, "00").texto(226, "102");
        // The type byte at 245 lies inside the fill of 242 to 251, so it has to be written after
        // it.
        r.texto(230, "50").texto(234, "5102").enche(242, 10, 3).u8(245, static_cast<uint8_t>(tipo));
        r.enche(252, 12, 0xEE).enche(264, 8, 4).enche(272, 32, 'x');
        return r;
    }
    static Bytes LoteV1(uint32_t referencia) {
        Bytes r(24);
        // The four leading numbers are distinct, so exchanged fields show; the reference comes
        // from the caller and sits in the last four bytes.
        r.u32(0, 11).u32(4, 12).u32(8, 13).u32(12, 14).u8(16, 'T').u32(20, referencia);
        return r;
    }
    static Bytes Auxiliar(uint64_t preco, uint32_t fci, uint8_t importado) {
        Bytes r(32);
        // Each call in GravaBaseVersao1 passes a different price and second number, so records
        // attached to the wrong item can be detected.
        r.u64(0, preco).u32(8, fci).u8(12, importado);
        return r;
    }
    static Bytes TEFV1() {
        Bytes r(168);
        r.enche(0, 52, 1).texto(52, "REDE").texto(62, "NSU1").texto(76, "AUT").texto(98, "A1");
        // The fill of twos covers 152 to 157 and the filler 158 to 167, the end of the record;
        // this layout carries no 'x' block.
        r.texto(106, "CTRL").texto(138, "VISA").enche(152, 6, 2).enche(158, 10, 0xEE);
        return r;
    }
    static Bytes ChequeV1() {
        Bytes r(184);
        r.enche(0, 58, 1).texto(58, "001").texto(62, "1234").texto(84, "5678").texto(106, "9");
        r.texto(128, "X").texto(148, "5551234").texto(162, "1").texto(166, "2").enche(170, 3, 2);
        r.enche(173, 11, 0xEE);
        return r;
    }
    static Bytes MapaV1(uint32_t cooZ, uint32_t inicial, uint32_t final) {
        Bytes r(272);
        // The three numbers take 196 to 207, between the two fills. GravaBaseVersao1 writes one
        // map with both the second and third at 0 and one with only the second at 0, which gives
        // the converter both cases.
        r.enche(0, 196, 1).u32(196, cooZ).u32(200, inicial).u32(204, final).enche(208, 15, 2);
        r.enche(223, 17, 0xEE).enche(240, 32, 'x');
        return r;
    }
    static Bytes PVDAVV1(uint32_t primeiroItem, uint32_t itens, uint32_t tabProduto,
                         uint32_t tabServico) {
        Bytes r(240);
        // Here the price tables come right after the fill of ones, at 88 and 92, and the item
        // range is at 136 and 140, unlike in CupomV1.
        r.enche(0, 88, 1).u32(88, tabProduto).u32(92, tabServico).u32(136, primeiroItem);
        r.u32(140, itens).u8(192, 1).enche(193, 47, 0xEE);
        return r;
    }
    static Bytes ItemPVDAVV1(char tipo) {
        Bytes r(128);
        r.enche(0, 100, 1).u32(100, 2).u32(104, 20120110).u8(108, 'A').u8(109, 0);
        // The type is at 110 here, not at 245 as in ItemCupomV1, and the filler runs from 112 to
        // the end.
        r.u8(110, static_cast<uint8_t>(tipo)).u8(111, 'T').enche(112, 16, 0xEE);
        return r;
    }
    static Bytes InfoOSV1() {
        Bytes r(112);
        r.enche(0, 27, 1).texto(27, "SERIE-OS").texto(79, "ABC1234").texto(89, "RENAVAM1");
        r.enche(101, 11, 0xEE);
        return r;
    }
};
