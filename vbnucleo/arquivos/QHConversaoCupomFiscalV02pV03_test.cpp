// The coupon steps: longer records, lots folded in from the "QHCXIF" files,
// and the price table of each item.

#include "vbnucleo/arquivos/QHConversaoCupomFiscalV02pV03.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vbnucleo/arquivos/BaseConversaoTeste.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace fs = std::filesystem;

namespace {

class CQHConversaoCupomFiscal : public BaseConversaoTeste {
protected:
    // The third number of the version record belongs to the coupon files; it is read back at byte
    // 14. The other groups get fixed values, so a test can vary this one alone.
    void BaseCupom(uint16_t versao) {
        GravaBaseVersao1(dados_);
        GravaVersao(dados_, 5, {4, 5, versao, 1, 1, 2, 3, 1});
    }
};

}  // namespace

// Runs both steps on a version 1 base, so the offsets checked here are the sum of two moves: a
// block may shift by 8 in the first step and by 4 in the second.
TEST_F(CQHConversaoCupomFiscal, VersionOneCouponsAndItemsMoveTheirFields) {
    BaseCupom(1);
    ASSERT_EQ(ExecutaPasso<CQHConversaoCupomFiscalV02pV03>(), 0);
    EXPECT_EQ(Versao(dados_).u16(14), 3);

    const Leitura cupom = Registro(Dados("QHCXCF20120105.DAT"), 312, 1);
    EXPECT_EQ(cupom.u64(88), 700u);  // Mensagem text position stays
    EXPECT_EQ(cupom.u64(96), 800u);  // MD5_Emissor text position moved up
    // The coupon names price tables 31 and 32, and its items start at record 1 with a quantity of
    // 2. The two item checks further down depend on these numbers.
    EXPECT_EQ(cupom.u32(168), 31u);
    EXPECT_EQ(cupom.u32(172), 32u);
    EXPECT_EQ(cupom.u32(176), 1u);
    EXPECT_EQ(cupom.u32(180), 2u);
    EXPECT_EQ(cupom.bruto(216, 10), std::string(10, '\2'));
    EXPECT_TRUE(cupom.zeros(226, 54));
    ConfereDigest(cupom);

    const Leitura item = Registro(Dados("QHCXIT20120105.DAT"), 360, 1);
    EXPECT_EQ(item.bruto(0, 176), std::string(176, '\1'));
    // These eight bytes stood near the end of the version 1 item; their own fill value, 4, proves
    // that they came from there and not from the block beside them.
    EXPECT_EQ(item.bruto(176, 8), std::string(8, '\4'));
    // One 40-byte block of version 1 is now in two parts, 28 bytes here and 12 at 216, with the
    // price table between them.
    EXPECT_EQ(item.bruto(184, 28), std::string(28, '\2'));
    EXPECT_EQ(item.u32(212), 31u);  // a product: the product price table
    EXPECT_EQ(item.bruto(216, 12), std::string(12, '\2'));
    EXPECT_EQ(item.texto(228, 6), "T18");
    EXPECT_EQ(item.texto(234, 4), "00");
    EXPECT_EQ(item.texto(238, 4), "102");
    EXPECT_EQ(item.texto(242, 4), "50");
    EXPECT_EQ(item.texto(246, 8), "5102");
    EXPECT_EQ(item.u8(257), 'P');
    EXPECT_TRUE(item.zeros(264, 64));
    ConfereDigest(item);
    // The second item gets the coupon's other table, which shows that the choice is made item by
    // item.
    EXPECT_EQ(Registro(Dados("QHCXIT20120105.DAT"), 360, 2).u32(212), 32u);

    const Leitura tef = Registro(Dados("QHCXTF20120105.DAT"), 192, 1);
    EXPECT_EQ(tef.texto(62, 14), "NSU1");
    EXPECT_EQ(tef.texto(138, 14), "VISA");
    EXPECT_EQ(tef.bruto(152, 6), std::string(6, '\2'));
    EXPECT_TRUE(tef.zeros(158, 34));
    const Leitura cheque = Registro(Dados("QHCXCH20120105.DAT"), 216, 1);
    EXPECT_EQ(cheque.texto(148, 14), "5551234");
    EXPECT_EQ(cheque.bruto(170, 3), std::string(3, '\2'));
    EXPECT_TRUE(cheque.zeros(173, 43));
}

// The first lot has no reference and must keep zeros in the added fields, while its own data still
// moves. The second takes 2222, 22 and 2 from its auxiliary record.
TEST_F(CQHConversaoCupomFiscal, LotsFoldTheirAuxiliaryRecordAndTheAuxiliaryFilesGo) {
    BaseCupom(1);
    ASSERT_EQ(ExecutaPasso<CQHConversaoCupomFiscalV01pV02>(), 0);
    const Leitura semReferencia = Registro(Dados("QHCXIL20120105.DAT"), 40, 1);
    EXPECT_EQ(semReferencia.u64(0), 0u);
    EXPECT_EQ(semReferencia.u32(24), 0u);
    EXPECT_EQ(semReferencia.u8(29), 0);
    EXPECT_EQ(semReferencia.u32(8), 11u);
    EXPECT_EQ(semReferencia.u8(28), 'T');
    const Leitura comReferencia = Registro(Dados("QHCXIL20120105.DAT"), 40, 2);
    EXPECT_EQ(comReferencia.u64(0), 2222u);
    EXPECT_EQ(comReferencia.u32(24), 22u);
    EXPECT_EQ(comReferencia.u8(29), 2);
    EXPECT_FALSE(Existe(Dados("QHCXIF20120105.DAT")));
    EXPECT_EQ(Versao(dados_).u16(14), 2);
}

// Coupons and items are converted before the lots fail, but only in the transfer folder. The data
// folder must therefore keep its old bytes and the version its old number.
TEST_F(CQHConversaoCupomFiscal, MissingAuxiliaryFileChangesNothing) {
    BaseCupom(1);
    fs::remove(Dados("QHCXIF20120105.DAT"));
    const std::string cupons = Le(Dados("QHCXCF20120105.DAT"));
    EXPECT_EQ(ExecutaPasso<CQHConversaoCupomFiscalV02pV03>(), StatusArquivo(16055));
    EXPECT_EQ(Le(Dados("QHCXCF20120105.DAT")), cupons);
    EXPECT_EQ(Versao(dados_).u16(14), 1);
}

TEST_F(CQHConversaoCupomFiscal, StoredVersionTwoRunsOnlyThePriceTableStep) {
    BaseCupom(2);
    // Builds a version 2 item of 352 bytes. The type is set last because byte 253 lies inside the
    // block filled with 3.
    auto item = [](char tipo) {
        Bytes r(352);
        r.enche(0, 212, 1)
            .enche(212, 12, 2)
            .texto(224, "F")
            .enche(250, 10, 3)
            .u8(253, static_cast<uint8_t>(tipo));
        return r;
    };
    Bytes cupom(312);
    // Product table 51, service table 52, first item 1, quantity 2. Item 1 is a service and item 2
    // a product, so the expected tables are 52 and then 51.
    cupom.u32(168, 51).u32(172, 52).u32(176, 1).u32(180, 2);
    // A coupon of zeros has no items and a zero pointer; the step must pass over it without an
    // error.
    Bytes semItens(312);
    GravaArquivo(Dados("QHCXCF20120105.DAT"), 312, {cupom, semItens});
    GravaArquivo(Dados("QHCXIT20120105.DAT"), 352, {item('S'), item('P')});
    // This day has a coupon but no item file. The step must leave one behind with nothing but a
    // header of 360 zero bytes.
    GravaArquivo(Dados("QHCXCF20120106.DAT"), 312, {semItens});
    // The lot file is still in its version 1 layout here. If it comes out unchanged, with its
    // auxiliary file in place, the first step did not run.
    const std::string lotes = Le(Dados("QHCXIL20120105.DAT"));
    ASSERT_EQ(ExecutaPasso<CQHConversaoCupomFiscalV02pV03>(), 0);
    EXPECT_EQ(Registro(Dados("QHCXIT20120105.DAT"), 360, 1).u32(212), 52u);
    EXPECT_EQ(Registro(Dados("QHCXIT20120105.DAT"), 360, 2).u32(212), 51u);
    ConfereDigest(Registro(Dados("QHCXIT20120105.DAT"), 360, 2));
    EXPECT_EQ(Le(Dados("QHCXIT20120106.DAT")), std::string(360, '\0'));
    EXPECT_EQ(Le(Dados("QHCXIL20120105.DAT")), lotes);
    EXPECT_TRUE(Existe(Dados("QHCXIF20120105.DAT")));
}
