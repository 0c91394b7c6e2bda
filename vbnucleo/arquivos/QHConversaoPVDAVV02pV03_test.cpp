// The pre-sale and DAV steps: longer records, lots folded in from the "QHPF"
// files, and the price table of each item.

#include "vbnucleo/arquivos/QHConversaoPVDAVV02pV03.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vbnucleo/arquivos/BaseConversaoTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace fs = std::filesystem;

namespace {

// Each test starts from a version 1 base whose version file BasePVDAV writes again, so that a step
// finds the chosen number; the same number is read back at offset 22 to see how far the conversion
// went.
class CQHConversaoPVDAV : public BaseConversaoTeste {
protected:
    void BasePVDAV(uint16_t versao) {
        GravaBaseVersao1(dados_);
        GravaVersao(dados_, 5, {4, 5, 3, 1, 1, 2, versao, 1});
    }
};

}  // namespace

TEST_F(CQHConversaoPVDAV, VersionOneRecordsGrowAndKeepTheirPositions) {
    BasePVDAV(1);
    GravaArquivo(Dados("QHPV201202.DAT"), 240, {PVDAVV1(0, 0, 1, 2), PVDAVV1(0, 0, 3, 4)});
    // The base is at version 1 and must end at 3, so running this step has to carry out the step
    // from 1 to 2 as well.
    ASSERT_EQ(ExecutaPasso<CQHConversaoPVDAVV02pV03>(), 0);
    EXPECT_EQ(Versao(dados_).u16(22), 3);

    const Leitura pv = Registro(Dados("QHPV201201.DAT"), 272, 1);
    // Of the old 240 bytes the first 193 are carried over and the next 47 must be zero, 193 + 47 =
    // 240; the digest is checked separately.
    EXPECT_EQ(pv.bruto(0, 193), PVDAVV1(1, 2, 41, 42).str().substr(0, 193));
    EXPECT_TRUE(pv.zeros(193, 47));
    ConfereDigest(pv);
    EXPECT_EQ(Quantidade(Dados("QHPV201202.DAT"), 272), 2u);
    EXPECT_EQ(Registro(Dados("QHPV201202.DAT"), 272, 2).u32(88), 3u);

    const Leitura item = Registro(Dados("QHPI201201.DAT"), 152, 1);
    EXPECT_EQ(item.bruto(0, 100), std::string(100, '\1'));
    // The price table takes offset 100, so what follows lies four bytes further on than in the 136
    // byte record of version 2: the date goes from 104 to 108 and the type from 110 to 114.
    EXPECT_EQ(item.u32(104), 2u);
    EXPECT_EQ(item.u32(108), 20120110u);
    EXPECT_EQ(item.u8(112), 'A');
    EXPECT_EQ(item.u8(114), 'P');
    EXPECT_EQ(item.u8(115), 'T');
    EXPECT_TRUE(item.zeros(116, 36));

    EXPECT_EQ(Registro(Dados("QHPC201201.DAT"), 120, 1).bruto(0, 98), std::string(98, '\3'));
    EXPECT_TRUE(Registro(Dados("QHPC201201.DAT"), 120, 1).zeros(98, 22));
    EXPECT_EQ(Registro(Dados("QHPP201201.DAT"), 24, 1).bruto(0, 16), std::string(16, '\4'));
    const Leitura os = Registro(Dados("QHPO201201.DAT"), 128, 1);
    EXPECT_EQ(os.texto(27, 52), "SERIE-OS");
    EXPECT_EQ(os.texto(79, 10), "ABC1234");
    EXPECT_EQ(os.texto(89, 12), "RENAVAM1");
    EXPECT_TRUE(os.zeros(101, 27));
    // Not a period file of the family.
    EXPECT_EQ(Le(Dados("QHPVDAVC.DAT")).size(), 48u);
}

TEST_F(CQHConversaoPVDAV, LotsTakeTheirQhpfRecordOnlyWhenTheyReferToOne) {
    BasePVDAV(1);
    GravaArquivo(Dados("QHPL201202.DAT"), 24, {LoteV1(1)});
    GravaArquivo(Dados("QHPF201202.DAT"), 32, {Auxiliar(4444, 24, 1)});
    ASSERT_EQ(ExecutaPasso<CQHConversaoPVDAVV01pV02>(), 0);
    // The first lot refers to no QHPF record and so gets zeros; the other two take price, number
    // and flag from the QHPF file of their own month.
    struct Caso {
        const char* arquivo;
        size_t registro;
        uint64_t preco;
        uint32_t fci;
        uint8_t importado;
    } casos[] = {{"QHPL201201.DAT", 1, 0, 0, 0},
                 {"QHPL201201.DAT", 2, 3333, 23, 1},
                 {"QHPL201202.DAT", 1, 4444, 24, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo) + " " + std::to_string(c.registro));
        const Leitura r = Registro(Dados(c.arquivo), 40, c.registro);
        EXPECT_EQ(r.u64(0), c.preco);
        EXPECT_EQ((std::vector<uint32_t>{r.u32(8), r.u32(12), r.u32(16), r.u32(20)}),
                  (std::vector<uint32_t>{11, 12, 13, 14}));
        EXPECT_EQ(r.u32(24), c.fci);
        EXPECT_EQ(r.u8(28), c.importado);
        EXPECT_EQ(r.u8(29), 'T');
        EXPECT_TRUE(r.zeros(30, 10));
    }
    EXPECT_FALSE(Existe(Dados("QHPF201201.DAT")));
    EXPECT_FALSE(Existe(Dados("QHPF201202.DAT")));
    EXPECT_EQ(Versao(dados_).u16(22), 2);
}

TEST_F(CQHConversaoPVDAV, MissingQhpfOnTheCompanyBaseChangesNothing) {
    BasePVDAV(1);
    fs::remove(Dados("QHPF201201.DAT"));
    const std::string lotes = Le(Dados("QHPL201201.DAT"));
    const std::string pv = Le(Dados("QHPV201201.DAT"));
    EXPECT_EQ(ExecutaPasso<CQHConversaoPVDAVV02pV03>(), StatusArquivo(16055));
    EXPECT_EQ(Le(Dados("QHPL201201.DAT")), lotes);
    EXPECT_EQ(Le(Dados("QHPV201201.DAT")), pv);
    EXPECT_EQ(Versao(dados_).u16(22), 1);
}

TEST_F(CQHConversaoPVDAV, ItemsTakeTheProductOrServicePriceTableOfTheirDocument) {
    // The base is only marked as version 2 and its lot file stays in 24 byte records, which shows
    // at the end that the step from 1 to 2 is not run again: 3 x 24 = 72 bytes.
    BasePVDAV(2);
    auto item = [](char tipo) {
        Bytes r(136);
        r.enche(0, 100, 1)
            .u32(100, 9)
            .u32(104, 20120110)
            .u8(108, 'A')
            .u8(110, static_cast<uint8_t>(tipo));
        return r;
    };
    auto pv = [](uint32_t primeiro, uint32_t itens) {
        Bytes r(272);
        r.u32(88, 71).u32(92, 72).u32(136, primeiro).u32(140, itens);
        return r;
    };
    // Items are numbered from 1: the first document owns items 1 to 3, the second none and the
    // third item 4.
    GravaArquivo(Dados("QHPV201201.DAT"), 272, {pv(1, 3), pv(0, 0), pv(4, 1)});
    GravaArquivo(Dados("QHPI201201.DAT"), 136, {item('P'), item('S'), item('\0'), item('P')});
    // A month with documents without items, and no item file.
    GravaArquivo(Dados("QHPV201203.DAT"), 272, {pv(0, 0)});
    ASSERT_EQ(ExecutaPasso<CQHConversaoPVDAVV02pV03>(), 0);
    // Type P takes the table at offset 88 (71) and S the one at 92 (72); the item with a zero type
    // also gets 72.
    const uint32_t esperado[] = {71, 72, 72, 71};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Registro(Dados("QHPI201201.DAT"), 152, i + 1).u32(100), esperado[i]) << i;
    }
    // An absent item file comes out as a single zeroed record of the new size.
    EXPECT_EQ(Le(Dados("QHPI201203.DAT")), std::string(152, '\0'));
    EXPECT_EQ(Versao(dados_).u16(22), 3);
    // The lot files of version 2 stay as they were.
    EXPECT_EQ(Le(Dados("QHPL201201.DAT")).size(), 72u);
}
