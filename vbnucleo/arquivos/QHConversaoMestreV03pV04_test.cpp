// The master steps: shortcuts, COO-log codes, branch settings and, on the
// replicated base, the printer identification in "VbPivo.ini".

#include "vbnucleo/arquivos/QHConversaoMestreV03pV04.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "vbnucleo/arquivos/BaseConversaoTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/registros/QHTabelaAtalhos.h"

namespace fs = std::filesystem;

namespace {

// Cast like the codes under test, so that both sides are negative and compare equal where long has
// 64 bits.
constexpr long kRegistroInvalido = static_cast<int32_t>(0x800407C8u);
constexpr long kAcessoNegado = static_cast<int32_t>(0x80070005u);
constexpr long kSemArquivo = StatusArquivo(16055);

// Adds to the common fixture a small master base at a chosen version, plus the path of the
// settings file. Tests overwrite single files afterwards when they need other content.
class CQHConversaoMestre : public BaseConversaoTeste {
protected:
    // The master version is the first entry of the version list and is read back in the tests with
    // u16(10). The shortcuts cover both outcomes of the F11 change: command 7 on screens 1 and 2,
    // and two records that must not change.
    void BaseMestre(const std::string& pasta, uint16_t versaoMestre) {
        fs::create_directories(pasta);
        GravaVersao(pasta, 5, {versaoMestre, 5, 3, 1, 1, 2, 3, 1});
        GravaArquivo(pasta + "/QHMESTRE.DAT", 512, {});
        GravaArquivo(pasta + "/QHMESFIL.DAT", 256, {MestreFilialV2("BA")});
        GravaArquivo(
            pasta + "/QHATALHO.DAT", 24,
            {Atalho(1, 7, 65, 4, 1), Atalho(2, 7, 122), Atalho(3, 7, 66), Atalho(1, 8, 67)});
    }
    std::string Ini() const { return instalacao_ + "/VbPivo.ini"; }
};

}  // namespace

TEST_F(CQHConversaoMestre, EveryVersionOneCooCodeGetsItsVersionTwoCode) {
    // The codes are not a plain shift. Codes up to 5 stay, 7 becomes 6, and the distance grows at
    // each gap until 50 becomes 34; 22 and 23 are not the target of any pair.
    const std::pair<uint16_t, uint16_t> mapa[] = {
        {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {7, 6},   {8, 7},   {9, 8},
        {10, 9},  {11, 10}, {14, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 16},
        {21, 17}, {22, 18}, {23, 19}, {25, 20}, {27, 21}, {34, 24}, {35, 25}, {36, 26},
        {37, 27}, {38, 28}, {39, 29}, {40, 30}, {41, 31}, {42, 32}, {43, 33}, {50, 34}};
    BaseMestre(dados_, 1);
    std::vector<Bytes> registros;
    // The expected code is also stored in a second field, at offset 24, so one record proves both
    // the change and that its neighbours stay.
    for (const auto& [v1, v2] : mapa) registros.push_back(LogCOO(v1, v2));
    GravaArquivo(Dados("QHCOO20120105.DAT"), 144, registros);
    // A name without a period is converted too.
    GravaArquivo(Dados("QHCOO.DAT"), 144, {LogCOO(50, 1)});
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV01pV02>(), 0);
    for (size_t i = 0; i < std::size(mapa); ++i) {
        // Index i maps to record i + 1 because record 0 is the header.
        const Leitura r = Registro(Dados("QHCOO20120105.DAT"), 144, i + 1);
        EXPECT_EQ(r.u16(64), mapa[i].second) << mapa[i].first;
        EXPECT_EQ(r.u32(24), mapa[i].second);  // the rest of the record stays
        ConfereDigest(r);
    }
    EXPECT_EQ(Registro(Dados("QHCOO.DAT"), 144, 1).u16(64), 34);
    EXPECT_EQ(Versao(dados_).u16(10), 2);
}

TEST_F(CQHConversaoMestre, CooCodeWithoutVersionTwoCodeStopsTheStepAndSaysWhere) {
    // 6, 12 and 24 are gaps inside the table's range and 51 lies just past its last code. Each
    // pass rebuilds the base, so one case cannot affect the next.
    for (uint16_t codigo : {6, 12, 24, 51}) {
        SCOPED_TRACE(codigo);
        BaseMestre(dados_, 1);
        // The bad code sits in the second record, after a valid one, which makes "registro 2" in
        // the message a real check of the position.
        GravaArquivo(Dados("QHCOO20120105.DAT"), 144, {LogCOO(1, 1), LogCOO(codigo, 2)});
        const std::string coo = Le(Dados("QHCOO20120105.DAT"));
        const std::string atalhos = Le(Dados("QHATALHO.DAT"));
        CQHConversaoMestreV01pV02 passo;
        EXPECT_EQ(ExecutaPasso(false, &passo), kRegistroInvalido);
        const std::string texto = passo.GetMensagemErro();
        EXPECT_NE(texto.find("QHCOO20120105.DAT"), std::string::npos) << texto;
        EXPECT_NE(texto.find("registro 2"), std::string::npos) << texto;
        EXPECT_NE(texto.find(std::to_string(codigo)), std::string::npos) << texto;
        // The sources must stay byte for byte the same and the version at 1, even though the first
        // record could be converted.
        EXPECT_EQ(Le(Dados("QHCOO20120105.DAT")), coo);
        EXPECT_EQ(Le(Dados("QHATALHO.DAT")), atalhos);
        EXPECT_EQ(Versao(dados_).u16(10), 1);
    }
}

TEST_F(CQHConversaoMestre, BranchSettingsTakeTheProfileOfTheirState) {
    struct Caso {
        const char* uf;
        // Expected bytes in the order of the checks below: 207, 183, 191, 208, 209 and 210.
        uint8_t perfil, emissorDAV, cpf, telaDiversa, telaCupom, codBarras;
    } casos[] = {
        {"BA", 4, 1, 0, 1, 0, 1}, {"ES", 3, 0, 0, 1, 0, 0}, {"df", 0, 1, 1, 0, 1, 1},
        {"DF", 1, 1, 1, 0, 1, 1}, {"MG", 2, 1, 0, 0, 1, 1}, {"SP", 0, 1, 0, 0, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        BaseMestre(dados_, 2);
        // Replaces the "BA" record that BaseMestre has just written.
        GravaArquivo(Dados("QHMESFIL.DAT"), 256, {MestreFilialV2(c.uf)});
        ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(), 0);
        const Leitura r = Registro(Dados("QHMESFIL.DAT"), 256, 1);
        EXPECT_EQ(r.u8(207), c.perfil);
        EXPECT_EQ(r.u8(183), c.emissorDAV);
        EXPECT_EQ(r.u8(191), c.cpf);
        EXPECT_EQ(r.u8(208), c.telaDiversa);
        EXPECT_EQ(r.u8(209), c.telaCupom);
        EXPECT_EQ(r.u8(210), c.codBarras);
        EXPECT_EQ(r.texto(178, 4), c.uf);
        ConfereDigest(r);
    }
}

TEST_F(CQHConversaoMestre, BranchSettingsFieldsMoveAndTheRestIsZero) {
    BaseMestre(dados_, 2);
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(), 0);
    const Leitura r = Registro(Dados("QHMESFIL.DAT"), 256, 1);
    // The first 48 bytes hold their own offset plus one, so a block copied from the wrong place
    // shows up at once.
    for (size_t i = 0; i < 48; ++i) EXPECT_EQ(r.u8(i), i + 1);
    EXPECT_EQ(r.u16(48), 15);
    EXPECT_EQ(r.u8(50), 1);
    EXPECT_EQ(r.u8(51), 21);  // PermitirVendaServicos from 208
    // In the old record these bytes hold their own offset, so finding 51 at offset 52 proves the
    // shift by one.
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(r.u8(52 + i), 51 + i);
    EXPECT_EQ(r.u32(166), 1u);
    EXPECT_EQ(r.u16(170), 2);
    EXPECT_EQ(r.u16(172), 30);
    EXPECT_EQ(r.u32(174), 20110301u);
    // Pairs of new offset and the value that the old record held elsewhere; the values differ, so
    // two swapped bytes would be caught.
    const std::pair<size_t, uint8_t> movidos[] = {
        {182, 7},  {184, 9},  {185, 10}, {186, 8},  {187, 12}, {188, 13}, {189, 14},
        {190, 15}, {193, 16}, {194, 17}, {195, 18}, {196, 19}, {197, 11}, {201, 20}};
    for (const auto& [offset, valor] : movidos) EXPECT_EQ(r.u8(offset), valor) << offset;
    // These bytes have no source in the old record and get the constant 2.
    for (size_t o : {192, 198, 199, 200, 202, 203, 204, 205, 206}) EXPECT_EQ(r.u8(o), 2) << o;
    EXPECT_EQ(r.u8(69), 0);  // CupomFiscalConfirmarFinalizacaoPagto
    EXPECT_EQ(r.u8(211), 0);
    EXPECT_EQ(r.u8(212), 0);
    // Covers 96 bytes from 70, thus up to 165, right before the block that starts at 166.
    EXPECT_TRUE(r.zeros(70, 96));
    EXPECT_TRUE(r.zeros(213, 11));
    EXPECT_EQ(Versao(dados_).u16(10), 3);
}

// Starting at version 3 the earlier steps do nothing, so the user's own four records must come
// through in their order, followed by the new four.
TEST_F(CQHConversaoMestre, MasterAtThreeKeepsTheUsersShortcutsWithF11AndAppendsFour) {
    BaseMestre(dados_, 3);
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV03pV04>(), 0);
    ASSERT_EQ(Quantidade(Dados("QHATALHO.DAT"), 24), 8u);
    // Each row is screen, command, key, byte 9 and byte 11. The first shows key 65 replaced by 122
    // while the 4 in byte 9 survives.
    const std::vector<std::vector<uint32_t>> esperado = {
        {1, 7, 122, 4, 1}, {2, 7, 122, 0, 1}, {3, 7, 66, 0, 1},   {1, 8, 67, 0, 1},
        {1, 6, 117, 0, 1}, {2, 6, 117, 0, 1}, {14, 6, 117, 0, 1}, {14, 54, 118, 0, 1}};
    for (size_t i = 0; i < esperado.size(); ++i) {
        const Leitura r = Registro(Dados("QHATALHO.DAT"), 24, i + 1);
        EXPECT_EQ((std::vector<uint32_t>{r.u32(0), r.u32(4), r.u8(8), r.u8(9), r.u8(11)}),
                  esperado[i])
            << i;
    }
    // The branch file must equal its starting content, header record and all: the version 3
    // rearrangement must not run again on a base that has it.
    EXPECT_EQ(Le(Dados("QHMESFIL.DAT")), Bytes(256).str() + MestreFilialV2("BA").str());
}

// From version 1 the whole chain runs. The shortcuts written by BaseMestre give way to the default
// table, which then goes through the F11 change and the append.
TEST_F(CQHConversaoMestre, MasterAtOneGetsTheDefaultTableThenTheFourNewRecords) {
    BaseMestre(dados_, 1);
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV03pV04>(), 0);
    const auto padrao = CQHTabelaAtalhos::GetTabelaPadrao();
    ASSERT_EQ(Quantidade(Dados("QHATALHO.DAT"), 24), padrao.size() + 4);
    for (size_t i = 0; i < padrao.size(); ++i) {
        const Leitura r = Registro(Dados("QHATALHO.DAT"), 24, i + 1);
        EXPECT_EQ(r.u32(0), padrao[i].tela);
        EXPECT_EQ(r.u32(4), padrao[i].comando);
        // The default table also passes through ConverteAtalho, so command 7 on the first screens
        // is expected with key 122 and not with the table's own.
        const uint8_t tecla =
            (padrao[i].tela <= 2 && padrao[i].comando == 7) ? 122 : padrao[i].tecla;
        EXPECT_EQ(r.u8(8), tecla);
    }
    EXPECT_EQ(Registro(Dados("QHATALHO.DAT"), 24, padrao.size() + 4).u32(4), 54u);
    EXPECT_EQ(Versao(dados_).u16(10), 4);
}

// The failure arises in the version 3 step, called from the version 4 one, and must come out
// unchanged.
TEST_F(CQHConversaoMestre, MissingBranchFileFailsWithNotFoundAndKeepsTheVersion) {
    BaseMestre(dados_, 2);
    fs::remove(Dados("QHMESFIL.DAT"));
    EXPECT_EQ(ExecutaPasso<CQHConversaoMestreV03pV04>(), kSemArquivo);
    EXPECT_EQ(Versao(dados_).u16(10), 2);
}

TEST_F(CQHConversaoMestre, ReplicatedBaseMovesThePrinterIdentificationInOneRewrite) {
    const std::string base = Replicado("");
    BaseMestre(base, 2);
    Bytes outra(72), propria(72);
    outra.u32(0, 20120105).u32(4, 1).texto(8, "OUTRA");
    // Lower case here against "SERIE01" in the settings shows that case is ignored. The match is
    // the second record and points to position 2, so taking the first record of either file would
    // fail.
    propria.u32(0, 20120105).u32(4, 2).texto(8, "serie01");
    GravaArquivo(Replicado("QHCTRECF.DAT"), 72, {outra, propria});
    GravaArquivo(Replicado("QHCOO20120105.DAT"), 144, {LogCOO(1, 1, "X"), LogCOO(2, 2, "SERIE01")});
    std::string embaralhada = "SERIE01";
    // The same byte as kByteSerieAntigaPadrao.
    for (char& c : embaralhada) c = static_cast<char>(c ^ 0xA5);
    Grava(Ini(),
          "[Outros]\r\nChave=valor\r\n[ImpressoraFiscal]\r\nNumeroSerie=" + embaralhada + "\r\n");

    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(true), 0);
    // The result is read by a separate parser with its own checksum code, so an error shared by
    // the program's writer and reader cannot hide. That checksum starts at 0 and is not inverted
    // at the end, unlike the usual library CRC-32.
    const std::string script = pasta_.Arquivo("confere.py");
    Grava(script,
          "import configparser, sys\n"
          "def crc(b):\n"
          "    c = 0\n"
          "    for x in b:\n"
          "        c ^= x\n"
          "        for _ in range(8):\n"
          "            c = (c >> 1) ^ 0xEDB88320 if c & 1 else c >> 1\n"
          "    return c - (1 << 32) if c >= (1 << 31) else c\n"
          "p = configparser.ConfigParser()\n"
          "p.read(sys.argv[1], encoding='latin-1')\n"
          "assert p['ImpressoraFiscal']['NumeroSerie'] == 'SERIE01'\n"
          "assert p['ImpressoraFiscal']['Convenio'] == '0'\n"
          "assert int(p['PAF']['NumeroSerie']) == crc(b'SERIE01'), p['PAF']['NumeroSerie']\n"
          "assert int(p['PAF']['GT']) == crc('12.345,6789'.encode()), p['PAF']['GT']\n"
          "assert p['Outros']['Chave'] == 'valor'\n"
          "print('ok')\n");
    // Error output is joined to the normal output, so a failed assertion in the script appears in
    // the test's message.
    FILE* p = popen(("python3 '" + script + "' '" + Ini() + "' 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char saida[512] = {};
    const size_t n = fread(saida, 1, sizeof saida - 1, p);
    pclose(p);
    EXPECT_EQ(std::string(saida, n), "ok\n");
    // The rewrite must not leave its temporary file behind.
    EXPECT_FALSE(Existe(instalacao_ + "/VbPivo.tmp"));
}

TEST_F(CQHConversaoMestre, SettingsLeftAloneWhenNothingMatchesOrOnTheCompanyBase) {
    std::string embaralhada = "SERIE01";
    for (char& c : embaralhada) c = static_cast<char>(c ^ 0xA5);
    const std::string ini = "[ImpressoraFiscal]\r\nNumeroSerie=" + embaralhada + "\r\n";
    Bytes controle(72);
    controle.u32(0, 20120105).u32(4, 1).texto(8, "SERIE02");
    // Company base: never read.
    BaseMestre(dados_, 2);
    // The serial matches here, so only the test for the replicated base keeps the settings from
    // changing.
    GravaArquivo(Dados("QHCTRECF.DAT"), 72, {controle.texto(8, "SERIE01")});
    Grava(Ini(), ini);
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(), 0);
    EXPECT_EQ(Le(Ini()), ini);
    // Replicated base, no control record of that serial number.
    BaseMestre(Replicado(""), 2);
    // Now the base is the right one but the serial differs; the step still succeeds, as finding no
    // printer is no error.
    GravaArquivo(Replicado("QHCTRECF.DAT"), 72, {Bytes(72).u32(0, 20120105).texto(8, "SERIE02")});
    ASSERT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(true), 0);
    EXPECT_EQ(Le(Ini()), ini);
}

TEST_F(CQHConversaoMestre, SettingsThatCannotBeWrittenStayAndTheVersionStays) {
    const std::string base = Replicado("");
    BaseMestre(base, 2);
    Bytes controle(72);
    controle.u32(0, 20120105).u32(4, 1).texto(8, "SERIE01");
    GravaArquivo(Replicado("QHCTRECF.DAT"), 72, {controle});
    // A serial number the settings file cannot hold refuses the whole write.
    GravaArquivo(Replicado("QHCOO20120105.DAT"), 144, {LogCOO(1, 1, "SER\nIE01")});
    std::string embaralhada = "SERIE01";
    for (char& c : embaralhada) c = static_cast<char>(c ^ 0xA5);
    Grava(Ini(), "[ImpressoraFiscal]\r\nNumeroSerie=" + embaralhada + "\r\n");
    // Taken after everything is written, so the comparison below covers the whole file, scrambled
    // serial included.
    const std::string ini = Le(Ini());
    const std::string filial = Le(Replicado("QHMESFIL.DAT"));
    EXPECT_EQ(ExecutaPasso<CQHConversaoMestreV02pV03>(true), kAcessoNegado);
    EXPECT_EQ(Le(Ini()), ini);
    // By then the branch file had been converted in the transfer folder only; the one in the data
    // folder must be the old one.
    EXPECT_EQ(Le(Replicado("QHMESFIL.DAT")), filial);
    EXPECT_EQ(Versao(base).u16(10), 2);
}
