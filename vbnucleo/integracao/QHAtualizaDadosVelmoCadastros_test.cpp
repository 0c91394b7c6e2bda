// Conversions of customers, payments, price tables, units, products,
// equipment, categories and configuration.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/integracao/ConversaoVelmoTeste.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

namespace {

using namespace conversao_teste;

// Converts a scrambled ERP record into a local record pre-filled with 0xEE.
template <class D, class O>
D Converte(O& o, unsigned semente) {
    // The seed differs from one call to the next, so each record type is tested with its own
    // input. This helper suits only records whose scrambled bytes can be converted as they are.
    // Records with dates or with pointers that need a set value are prepared by hand in their
    // tests.
    Embaralha(o, semente);
    CQHAtualizaDadosVelmo a;
    D d;
    // The fill must come before the conversion: a byte the conversion forgets still holds 0xEE
    // afterwards and cannot pass for a deliberate zero. The cast to void* tells the compiler that
    // overwriting the object's raw bytes is intended.
    std::memset(static_cast<void*>(&d), 0xEE, sizeof d);
    A::DadosToReg(a, o, &d);
    return d;
}

// Pins the customer layout byte by byte. In an entry the two numbers are the offset and width in
// the local record, and the name is the ERP field that feeds it. IG(12, 4, PonteiroMunicipio)
// therefore covers local bytes 12 to 15.
TEST(CQHAtualizaDadosVelmo, CustomerFieldByField) {
    using O = REG_VQQH_CLIENTE_V01;
    O o;
    auto d = Converte<REG_QH_CLIENTE>(o, 11);
    // The entries leave gaps on purpose of the layout: bytes 16 to 23, 40 to 47 and 461 have no
    // ERP field named for them. Inserting or widening a local field shifts the offsets after it,
    // and the list has to follow.
    Confere(d, o,
            {IG(0, 4, PonteiroCliente), IG(4, 4, PonteiroTabPrecoProduto),
             IG(8, 4, PonteiroTabPrecoServico), IG(12, 4, PonteiroMunicipio), IG(24, 4, Numero),
             IG(28, 4, CodigoMunicipioIBGE), IG(32, 4, PonteiroFormaPagamento),
             IG(36, 4, PonteiroCondicaoPagamento), TX(48, 20, CnpjCpf), TX(68, 12, CodigoProprio),
             TX(80, 52, Nome), TX(132, 42, Endereco), TX(174, 22, Bairro),
             TX(196, 22, Complemento), TX(218, 42, NomeCidade), TX(260, 4, SiglaEstado),
             TX(264, 22, InscricaoEstadual), TX(286, 10, InscricaoSuframa), TX(296, 18, CEP),
             TX(314, 22, InscricaoMunicipal), TX(336, 14, CEI),
             TX(350, 20, InscricaoEstadualSub), TX(370, 12, Fone1), TX(382, 12, Fax),
             TX(394, 66, Email), IG(460, 1, VendaBloqueada), IG(462, 1, TipoPessoa),
             IG(463, 1, Brasil), IG(464, 1, SemNumero)});
}

TEST(CQHAtualizaDadosVelmo, SellerFieldByField) {
    using O = REG_VQQH_VENDEDOR_V01;
    O o;
    auto d = Converte<REG_QH_VENDEDOR>(o, 12);
    // The first entry starts at offset 4, so the first four bytes of the local seller have no ERP
    // field named for them.
    Confere(d, o,
            {IG(4, 4, PonteiroFilial), IG(8, 4, PonteiroVendedor), TX(12, 12, Codigo),
             TX(24, 50, Nome)});
}

TEST(CQHAtualizaDadosVelmo, PaymentFormFieldByField) {
    using O = REG_VQQH_FORMA_PAGAMENTO_V03;
    O o;
    auto d = Converte<REG_QH_FORMA_PAGAMENTO>(o, 13);
    // Byte 96 is marked as derived because it is not a plain copy of an ERP field. The rule that
    // turns UtilizarNoECF into Excluido has its own test below.
    Confere(d, o,
            {IG(0, 4, PonteiroFormaPagto), IG(4, 4, PonteiroAdminSacado), TX(12, 12, Codigo),
             TX(24, 52, Descricao), TX(76, 16, TotalizadorTEF), IG(92, 1, EmitirCNFVinculado),
             IG(93, 1, TipoPagamento), IG(94, 1, TipoTEF), IG(95, 1, TipoConsultaCheque),
             Linha{96, 1, Regra::Derivado}, IG(97, 1, TipoContaAdminSacado)});
}

// Excluido is the inverse of UtilizarNoECF: a form the point of sale does not use is stored as
// deleted.
TEST(CQHAtualizaDadosVelmo, PaymentFormNotForThePointOfSaleIsDeleted) {
    // The values 2 and 255 show that any nonzero byte counts as yes. A comparison with exactly 1
    // would wrongly mark those forms as deleted.
    for (uint8_t usar : {0, 1, 2, 255}) {
        REG_VQQH_FORMA_PAGAMENTO_V03 o{};
        o.UtilizarNoECF = usar;
        CQHAtualizaDadosVelmo a;
        REG_QH_FORMA_PAGAMENTO d;
        A::DadosToReg(a, o, &d);
        // The cast to int makes a failure message print the value as a number instead of as a
        // character.
        EXPECT_EQ(d.Excluido, usar == 0 ? 1 : 0) << int(usar);
    }
}

// Set up by hand instead of through Converte, because the date and the instalment list need known
// values between the scrambling and the conversion.
TEST(CQHAtualizaDadosVelmo, PaymentTermsFieldByField) {
    using O = REG_VQQH_CONDICAO_PAGTO_V01;
    O o;
    Embaralha(o, 14);
    // Scrambled bytes would not make a dependable date, so a real one replaces them. It must come
    // after Embaralha, which would otherwise overwrite it.
    o.DataValidade = Dia(2027, 2, 1);
    // Scrambling leaves arbitrary bits in this pointer. Null ensures that no address made of them
    // can be followed.
    o.ListaParcela = nullptr;
    CQHAtualizaDadosVelmo a;
    REG_QH_CONDICAO_PAGAMENTO d;
    std::memset(&d, 0xEE, sizeof d);
    A::DadosToReg(a, o, &d);
    // The ERP name is 32 wide: the local 52 keep zeros after it.
    Confere(d, o,
            {IG(0, 8, PercentualDescAcresc), IG(8, 4, PonteiroCondicaoPagto),
             DT(16, DataValidade), TX(24, 12, Codigo), TX(36, 52, Nome),
             IG(88, 1, TipoVistaPrazo), IG(89, 1, TipoDescAcresc), IG(90, 1, AbaterEntrada),
             IG(91, 1, TipoAcrescimo), IG(92, 1, TipoJuros), IG(93, 1, TipoAmortizacao),
             IG(94, 1, PossuiEntrada)});
    // Local dates are plain decimal numbers in year, month, day order, so 1 February 2027 is
    // 20270201. This literal checks the result independently of the helper behind the list above.
    EXPECT_EQ(d.DataValidade, 20270201u);
}

// Each record type gets its own block, so that the alias O and the locals can be declared again
// with other types.
TEST(CQHAtualizaDadosVelmo, MessagePriceTableItemAndUnitFieldByField) {
    {
        using O = REG_VQQH_MENSAGEM_V01;
        O o;
        auto d = Converte<REG_QH_MENSAGEM>(o, 15);
        Confere(d, o,
                {IG(0, 4, PonteiroMensagem), TX(4, 12, CodigoMensagem),
                 TX(16, 502, TextoMensagem)});
    }
    {
        using O = REG_VQQH_TABELA_PRECO_V03;
        O o;
        Embaralha(o, 16);
        o.DataValidadeLimite = 0;  // date 0 stays 0
        o.ListaItemTabelaPreco = nullptr;
        CQHAtualizaDadosVelmo a;
        REG_QH_TABELA_PRECO d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {IG(0, 4, PonteiroTabelaPreco), DT(8, DataValidadeLimite),
                 TX(16, 12, CodigoTabelaPreco), TX(28, 52, NomeTabelaPreco),
                 IG(80, 1, TipoProdutoServico), IG(81, 1, ConsiderarIPI), IG(82, 1, Excluido)});
        // With the 0xEE fill in place beforehand, a zero here proves that the conversion wrote the
        // field and did not just skip it.
        EXPECT_EQ(d.DataValidadeLimite, 0u);
    }
    {
        using O = REG_VQQH_TABELA_PRECO_ITEM_V03;
        O o;
        auto d = Converte<REG_QH_TABELA_PRECO_ITEM>(o, 17);
        // The three grade items are 2 bytes wide, at offsets 24, 26 and 28, while the product
        // identifier before them takes 4. Bytes 16 to 19 have no entry.
        Confere(d, o,
                {IG(0, 8, PrecoVenda), IG(8, 8, DescontoMaximo),
                 IG(20, 4, PonteiroProdutoServico), IG(24, 2, PonteiroItemGrade1),
                 IG(26, 2, PonteiroItemGrade2), IG(28, 2, PonteiroItemGrade3)});
    }
    {
        using O = REG_VQQH_UNIDADE_MEDIDA_V01;
        O o;
        auto d = Converte<REG_QH_UNIDADE_MEDIDA>(o, 18);
        Confere(d, o,
                {IG(0, 4, PonteiroUnidadeMedida), TX(4, 12, Codigo), TX(16, 42, Descricao),
                 IG(58, 1, CasasDecimais), IG(59, 1, TipoProdutoServico)});
    }
}

// The ERP product carries its name through a pointer of any length, while the local record has a
// fixed field of 120 bytes. The test covers a name that is too long and one that is absent.
TEST(CQHAtualizaDadosVelmo, ProductFieldByFieldAndLongName) {
    using O = REG_VQQH_PRODUTO_SERVICO_V05;
    O o;
    Embaralha(o, 19);
    // The repeating alphabet makes position visible. Character 119 is P (119 % 26 = 15) and
    // character 120 would be Q, so a copy that is shifted or cut at the wrong place differs from
    // the expected text.
    const std::string nome = [] {
        std::string n;
        for (int i = 0; i < 200; ++i) n += static_cast<char>('A' + i % 26);
        return n;
    }();
    // The record's field is a pointer to non-const char, hence the cast. The record only borrows
    // the text, so nome has to outlive the conversion.
    o.NomeProdutoServico = const_cast<char*>(nome.c_str());
    o.ListaGrade = nullptr;
    CQHAtualizaDadosVelmo a;
    REG_QH_PRODUTO_SERVICO d;
    std::memset(&d, 0xEE, sizeof d);
    A::DadosToReg(a, o, &d);
    // The name is listed as derived at offset 142 with width 120, since its source is a pointer
    // and not bytes inside the ERP record. Its content is checked separately below.
    Confere(d, o,
            {IG(0, 8, ValorUnitario), IG(8, 8, DescontoSugerido),
             IG(16, 4, PonteiroProdutoServico), IG(20, 4, PonteiroGrade1),
             IG(24, 4, PonteiroGrade2), IG(28, 4, PonteiroGrade3),
             IG(32, 4, PonteiroUnidadeMedida), IG(72, 4, CodigoServicoLei116),
             IG(106, 2, CodigoTIPI), TX(108, 16, CodigoProdutoServico),
             TX(124, 16, RefereciaProdutoServico), Linha{142, 120, Regra::Derivado},
             TX(262, 18, CodigoNCM), TX(280, 4, CodigoExImpostoImportacao),
             IG(284, 1, TipoProdutoServico), IG(285, 1, CasasDecimaisValorUnitario),
             IG(286, 1, IndicadorPPT), IG(287, 1, IndicadorIAT), IG(288, 1, EhKitProduto)});
    // The length is given explicitly because a name of 120 characters or more fills the field and
    // leaves no room for a terminator. Reading it as a C string could run on into the next field.
    EXPECT_EQ(std::string(d.NomeProdutoServico, 120), nome.substr(0, 120));
    // The same d is reused and still begins with the A of the long name, so the zero expected next
    // can come only from this second conversion.
    o.NomeProdutoServico = nullptr;  // no name: zeros
    A::DadosToReg(a, o, &d);
    EXPECT_EQ(d.NomeProdutoServico[0], 0);
}

// The ST rate and the base reduction are neighbouring fields of the same width, at offsets 8 and
// 16. Swapping them would leave a record that still looks plausible.
TEST(CQHAtualizaDadosVelmo, IcmsRateKeepsStRateAndBaseReductionApart) {
    using O = REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05;
    O o;
    auto d = Converte<REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS>(o, 20);
    Confere(d, o,
            {IG(0, 8, AliquotaICMS), IG(8, 8, AliquotaICMSST), IG(16, 8, PercentualReducaoBC),
             IG(24, 4, PonteiroFilial), IG(32, 4, PonteiroEstado), TX(36, 4, SiglaUF),
             TX(40, 4, CodigoSituacaoTributaria), TX(44, 4, CodigoCSOSN),
             IG(48, 1, SituacaoTributaria), IG(49, 1, PonteiroSitTributaria),
             IG(50, 1, PonteiroCSOSN)});
    // The second pass uses a record that is zero except for two different values, so each one can
    // be recognised in its own destination. An exchange would show 333300 in the ST rate.
    O dois{};
    dois.AliquotaICMSST = 120000;
    dois.PercentualReducaoBC = 333300;
    CQHAtualizaDadosVelmo a;
    A::DadosToReg(a, dois, &d);
    EXPECT_EQ(d.AliquotaICMSST.int64, 120000);
    EXPECT_EQ(d.PercentualReducaoBC.int64, 333300);
}

// Covers the records that hang from a product: IPI, PIS/COFINS, ISS, composition, fiscal data and
// extra data. The first two contain dates and are prepared by hand; the others go through
// Converte.
TEST(CQHAtualizaDadosVelmo, ProductDependantsFieldByField) {
    {
        using O = REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05;
        O o;
        Embaralha(o, 21);
        // The reduction's expiry date is set after scrambling for the same reason as in the
        // payment terms: the conversion must receive a real date.
        o.DataValidadeReducaoBCIPI = Dia(2027, 5, 6);
        CQHAtualizaDadosVelmo a;
        REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {IG(0, 8, AliquotaValorIPI), IG(8, 8, PercentualReducaoBCIPI),
                 IG(16, 4, PonteiroFilial), DT(24, DataValidadeReducaoBCIPI), IG(28, 1, TipoIPI),
                 IG(29, 1, ImunidadeIsencaoNaoTributadaIPI), IG(30, 1, SuspensaoOuAliquotaZeroIPI),
                 IG(31, 1, CodigoPeriodoApuracaoIPI), TX(32, 4, CodigoTributacaoSaidaIPI)});
    }
    {
        using O = REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05;
        O o;
        Embaralha(o, 22);
        o.DataInicioVigencia = Dia(2020, 1, 1);
        o.DataFinalVigencia = 0;  // an open end stays 0
        CQHAtualizaDadosVelmo a;
        REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {IG(0, 8, FatorIncidencia), IG(8, 8, AliquotaDiferenciada), IG(16, 8, Aliquota),
                 IG(24, 4, PonteiroFilial), DT(32, DataInicioVigencia),
                 DT(36, DataFinalVigencia), IG(40, 2, CST), IG(42, 2, CSTDiferenciada)});
        // Checked on its own because zero has a meaning here: the validity period has no end. It
        // must not turn into some formatted date.
        EXPECT_EQ(d.DataFinalVigencia, 0u);
    }
    {
        using O = REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05;
        O o;
        auto d = Converte<REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS>(o, 23);
        Confere(d, o, {IG(0, 8, AliquotaISS), IG(8, 4, PonteiroMunicipio)});
    }
    {
        using O = REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05;
        O o;
        auto d = Converte<REG_QH_PRODUTO_SERVICO_COMPOSICAO>(o, 24);
        // Byte 30 is listed as derived: the conversion supplies the value itself.
        Confere(d, o,
                {IG(0, 8, Quantidade), IG(8, 4, PonteiroFilial),
                 IG(12, 4, PonteiroProdutoComposicao), IG(24, 2, PonteiroComposicaoItemGrade1),
                 IG(26, 2, PonteiroComposicaoItemGrade2), IG(28, 2, PonteiroComposicaoItemGrade3),
                 Linha{30, 1, Regra::Derivado}});
        // The input is scrambled, yet the result is the fixed letter P, so a component of a
        // composition is recorded with that kind whatever the ERP record contains.
        EXPECT_EQ(d.TipoProdutoServico, 'P');
    }
    {
        using O = REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05;
        O o;
        auto d = Converte<REG_QH_PRODUTO_SERVICO_INFO_FISCAL>(o, 25);
        // The entries follow the local offsets, with a gap between byte 14 and byte 28.
        Confere(d, o,
                {IG(4, 4, PonteiroFilial), IG(8, 4, PonteiroContaContabilSPED),
                 IG(12, 2, CodigoTipoItem), IG(14, 1, TotalAproximadoTributosEmValor),
                 IG(28, 4, PonteiroNaturezaReceita), IG(32, 8, TotalAproximadoTributos)});
    }
    {
        using O = REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05;
        O o;
        auto d = Converte<REG_QH_PRODUTO_SERVICO_INFO_EXTRA>(o, 26);
        Confere(d, o,
                {IG(4, 4, PonteiroVelmoFilial), IG(20, 4, PonteiroVelmoCategoria1),
                 IG(24, 4, PonteiroVelmoCategoria2), IG(28, 4, PonteiroVelmoCategoria3),
                 IG(32, 1, UtilizaBalancaVenda)});
    }
}

// Only 255 is translated; its neighbour 254 and the ordinary codes pass through unchanged. ERP
// values 0 and 255 both end as 0, so the local record can no longer tell them apart.
TEST(CQHAtualizaDadosVelmo, ItemKind255IsStoredAsZero) {
    for (uint16_t tipo : {0, 1, 99, 254, 255}) {
        REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05 o{};
        o.CodigoTipoItem = tipo;
        CQHAtualizaDadosVelmo a;
        REG_QH_PRODUTO_SERVICO_INFO_FISCAL d;
        A::DadosToReg(a, o, &d);
        EXPECT_EQ(d.CodigoTipoItem, tipo == 255 ? 0 : tipo);
    }
}

// Several of these ERP records hold pointers to lists or texts. Those are set to null after
// scrambling, and the remaining fields are then compared as usual.
TEST(CQHAtualizaDadosVelmo, GradesEquipmentCategoryAndConfigurationFieldByField) {
    {
        using O = REG_VQQH_PRODUTO_GRADE_V01;
        O o;
        Embaralha(o, 27);
        // The grade's items are a separate record type, tested in the next block. Null keeps the
        // scrambled pointer from being followed.
        o.ListaItem = nullptr;
        CQHAtualizaDadosVelmo a;
        REG_QH_PRODUTO_GRADE d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o, {IG(4, 2, PonteiroGrade), IG(8, 1, Excluido)});
    }
    {
        using O = REG_VQQH_PRODUTO_GRADE_ITEM_V01;
        O o;
        auto d = Converte<REG_QH_PRODUTO_GRADE_ITEM>(o, 28);
        Confere(d, o,
                {IG(0, 2, PonteiroItemGrade), TX(2, 6, CodigoItemGrade),
                 TX(8, 52, DescricaoItemGrade), IG(60, 1, Excluido)});
    }
    {
        using O = REG_VQQH_EQUIPAMENTO_V01;
        O o;
        Embaralha(o, 29);
        // The description is reached through a pointer in the ERP record, so scrambled bits would
        // be an invalid address. Codigo is listed as a text inside the record and can stay
        // scrambled.
        o.Descricao = nullptr;
        CQHAtualizaDadosVelmo a;
        REG_QH_EQUIPAMENTO d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {IG(8, 4, PonteiroEquipamento), IG(12, 4, PonteiroMarca),
                 IG(16, 4, PonteiroModelo), TX(29, 8, Codigo)});
    }
    {
        using O = REG_VQQH_MARCA_MODELO_V02;
        O o;
        Embaralha(o, 30);
        // Both texts of a brand or model are pointers, so both are cleared. Only the identifier
        // and the type remain to be compared.
        o.Codigo = o.Descricao = nullptr;
        CQHAtualizaDadosVelmo a;
        REG_QH_MARCA_MODELO d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o, {IG(16, 4, PonteiroMarcaModelo), IG(20, 1, Tipo)});
    }
    {
        using O = REG_VQQH_CATEGORIA_V02;
        O o;
        auto d = Converte<REG_QH_CATEGORIA>(o, 31);
        // Codigo takes bytes 5 to 13 and Descricao starts at 15, so byte 14 between them has no
        // entry, and neither has byte 4.
        Confere(d, o,
                {IG(0, 4, PonteiroVelmoCategoria), TX(5, 9, Codigo), TX(15, 65, Descricao)});
    }
    {
        using O = REG_VQQH_CONFIGURACOES_V05;
        O o;
        auto d = Converte<REG_QH_CONFIGURACOES>(o, 32);
        Confere(d, o,
                {TX(0, 50, FonteVlrAproxTributos), IG(52, 1, BloquearFaturamentoCreditoDisponivel),
                 IG(53, 1, BloquearFaturamentoValorEmAtraso),
                 IG(54, 1, BloquearFaturamentoDiasEmAtraso)});
    }
}

}  // namespace

namespace {

TEST(CQHAtualizaDadosVelmo, FiscalFileDataFieldByField) {
    {
        using O = REG_VQQH_DADOS_ATO_COTEPE_V01;
        O o;
        Embaralha(o, 40);
        // This overload is tested for the header's own texts, so both lists are null. The lists
        // are covered through AtoCotepe further down.
        o.ListaContabilista = nullptr;
        o.ListaContribuinte = nullptr;
        CQHAtualizaDadosVelmo a;
        _REG_QH_DADOS_ATO_COTEPEPS d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {TX(5, 80, NomeFantasia), TX(85, 10, InscricaoSuframa), TX(95, 6, CodigoICMS),
                 TX(101, 6, CodigoISSQN)});
    }
    {
        using O = REG_VQQH_CONTABILISTA_V01;
        O o;
        auto d = Converte<_REG_QH_CONTABILISTAPS>(o, 41);
        Confere(d, o,
                {IG(0, 4, CodigoMunicipioIBGE), TX(4, 60, Nome), TX(64, 16, CPF),
                 TX(80, 20, CNPJ), TX(100, 16, CRC), TX(116, 10, CEP), TX(126, 60, Endereco),
                 TX(186, 6, NumeroEndereco), TX(192, 40, ComplementoEndereco),
                 TX(232, 40, Bairro), TX(272, 42, NomeCidade), TX(314, 4, UF),
                 TX(318, 10, Telefone), TX(328, 10, Fax), TX(338, 60, Email)});
    }
    {
        using O = REG_VQQH_CONTRIBUINTE_SUBSTITUTO_V01;
        O o;
        Embaralha(o, 42);
        // Day and month are single digits on purpose of the format: 9 August must become 0809
        // inside 20270809, with both leading zeros kept.
        o.DataInclusaoAlteracao = Dia(2027, 8, 9);
        CQHAtualizaDadosVelmo a;
        _REG_QH_CONTRIBUINTE_SUBSTITUTOPS d;
        std::memset(&d, 0xEE, sizeof d);
        A::DadosToReg(a, o, &d);
        Confere(d, o,
                {DT(0, DataInclusaoAlteracao), TX(4, 4, UF), TX(8, 22, InscricaoEstadual)});
        EXPECT_EQ(d.DataInclusaoAlteracao, 20270809u);
    }
    {
        using O = REG_VQQH_NATUREZA_OPERACAO_V01;
        O o;
        auto d = Converte<_REG_QH_NATUREZA_OPERACAOPS>(o, 43);
        // The ERP's CFPS is 4 wide: the local 22 keep zeros after it.
        Confere(d, o,
                {IG(4, 2, Filial), IG(6, 2, PonteiroNatureza), TX(8, 22, Classificacao),
                 TX(30, 82, Nome), TX(112, 22, CFOP), TX(134, 22, CFPS),
                 TX(156, 312, DescricaoLegal)});
    }
}

// AtoCotepe converts the header together with its two lists and returns 0 on success. The counts
// are asserted before the arrays are indexed, so a wrong count stops the test instead of reading
// outside an array.
TEST(CQHAtualizaDadosVelmo, AccountantsAndSubstituteTaxpayers) {
    CQHVQDadosAtoCotepe ato;
    CQHVQDadosContabilista contabilista;
    contabilista.GetDados().CodigoMunicipioIBGE = 3550308;
    // Two entries are added so that the check on index 1 below proves the loop goes past the first
    // element.
    for (int i = 0; i < 2; ++i) ato.AdicionaContabilista(contabilista);
    CQHVQDadosContribuinteSubstituto contribuinte;
    contribuinte.GetDados().DataInclusaoAlteracao = Dia(2027, 1, 31);
    ato.AdicionaContribuinte(contribuinte);
    CQHAtualizaDadosVelmo a;
    _REG_QH_DADOS_ATO_COTEPEPS d;
    ASSERT_EQ(A::AtoCotepe(a, ato, &d), 0);
    ASSERT_EQ(d.QuantidadeContabilista, 2);
    EXPECT_EQ(d.ListaContabilista[1].CodigoMunicipioIBGE, 3550308u);
    ASSERT_EQ(d.QuantidadeContribuinteSubstituto, 1u);
    EXPECT_EQ(d.ListaContribuinteSubstituto[0].DataInclusaoAlteracao, 20270131u);
    // The call allocates both arrays and hands them to the caller, who releases them with
    // delete[].
    delete[] d.ListaContabilista;
    delete[] d.ListaContribuinteSubstituto;
}

// 256 is the first count over the limit, 255 being the largest number one byte can hold. The call
// must refuse the whole list instead of shortening it or letting the count wrap to 0.
TEST(CQHAtualizaDadosVelmo, MoreThan255AccountantsAreRefused) {
    CQHVQDadosAtoCotepe ato;
    CQHVQDadosContabilista contabilista;
    for (int i = 0; i < 256; ++i) ato.AdicionaContabilista(contabilista);
    CQHAtualizaDadosVelmo a;
    _REG_QH_DADOS_ATO_COTEPEPS d;
    EXPECT_EQ(A::AtoCotepe(a, ato, &d), HR_MUITOS_CONTABILISTAS);
    // d was not initialised before the call, so the zero count and the null list are written by
    // the failing call itself. A caller that gets this error has no accountant array to release.
    EXPECT_EQ(d.QuantidadeContabilista, 0);
    EXPECT_EQ(d.ListaContabilista, nullptr);
}

// This conversion runs the other way, from a local filter to the one sent to the ERP. An empty
// filter with branch 0 must produce nothing but zeros, and a filled one must keep its full year.
TEST(CQHAtualizaDadosVelmo, NatureFilterKeeps2027AndSendsZerosWhenNothingIsGiven) {
    _REG_QH_FILTRO_NATUREZA_OPERACAOPS filtro{};
    FiltroNaturezaVelmo erp;
    std::memset(&erp, 0xEE, sizeof erp);
    A::FiltroNatureza(filtro, 0, &erp);
    const auto* b = reinterpret_cast<const uint8_t*>(&erp);
    // The comparison goes byte by byte over the whole structure, so a field left unwritten, or
    // padding still holding 0xEE, is caught and reported with its offset.
    for (std::size_t i = 0; i < sizeof erp; ++i) EXPECT_EQ(b[i], 0) << i;

    filtro.Data = 20270315;
    filtro.PonteiroVelmoCFOP = 7;
    // The code is filled to its last byte, without a terminator, to check that the full width is
    // carried over.
    std::memset(filtro.CodigoCFOP, 'C', sizeof filtro.CodigoCFOP);
    // The branch is a separate argument, not part of the local filter: the 3 given here arrives as
    // Filial. PonteiroVelmoCFOP arrives as PonteiroNatureza, and CodigoCFOP as Classificacao.
    A::FiltroNatureza(filtro, 3, &erp);
    EXPECT_EQ(erp.Filial, 3);
    EXPECT_EQ(erp.PonteiroNatureza, 7);
    EXPECT_EQ(erp.Data, Dia(2027, 3, 15));
    // Turning the ERP date back into decimal form checks the century independently of Dia, which
    // also produced the expected value on the line above.
    EXPECT_EQ(DataEsperada(erp.Data), 20270315u);  // not folded into 1927
    EXPECT_EQ(std::string(erp.Classificacao, 22), std::string(22, 'C'));
}

}  // namespace

namespace {

// The tests above mostly pass plain ERP records. This one passes the objects that wrap them and
// expects the same rules: a name cut at 120 characters and a form deleted when the point of sale
// does not use it.
TEST(CQHAtualizaDadosVelmo, RecordObjectsConvertAsTheirRecords) {
    CQHVQDadosProdutoServico produto;
    produto.SetNomeProdutoServico(std::string(200, 'N'));
    produto.GetDados().PonteiroProdutoServico = 77;
    CQHVQDadosFormaPagto forma;
    forma.GetDados().UtilizarNoECF = 0;
    CQHAtualizaDadosVelmo a;
    REG_QH_PRODUTO_SERVICO p;
    A::DadosToReg(a, &produto, &p);
    EXPECT_EQ(p.PonteiroVelmoProdutoServico, 77u);
    EXPECT_EQ(std::string(p.NomeProdutoServico, 120), std::string(120, 'N'));
    // The product object was never given an NCM code, and p was not initialised, so this zero
    // shows that an unset text arrives empty.
    EXPECT_EQ(p.CodigoNCM[0], 0);
    REG_QH_FORMA_PAGAMENTO f;
    A::DadosToReg(a, &forma, &f);
    EXPECT_EQ(f.Excluido, 1);
}

}  // namespace
