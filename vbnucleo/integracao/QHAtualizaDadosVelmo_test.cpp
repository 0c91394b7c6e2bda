/*
 * Checks the conversions from ERP objects to the application's records, for companies, branches,
 * users, fiscal printers and invoices. The field-by-field tests scramble a source record with a
 * fixed seed, convert it into a destination, and let Confere compare the bytes against a table of
 * offsets; bytes without a rule must be zero. Smaller tests with hand-set values then cover what a
 * table cannot show, such as precedence, rounding to a scale, text cutting and empty lists. Tests
 * that receive an allocated list also release it, since the conversions leave ownership with the
 * caller.
 */
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "vbnucleo/integracao/ConversaoVelmoTeste.h"

namespace {

using namespace conversao_teste;

// The source offsets are computed with offsetof, while the destination offsets are written as
// numbers, so a moved or resized destination field makes the test fail instead of passing
// unnoticed.
TEST(CQHAtualizaDadosVelmo, CompanyFromSessionFieldByField) {
    using O = REG_VQQH_INICIALIZACAO_OUT_V01;
    CQHVQDadosInicializacaoOut s;
    Embaralha(s.GetDados(), 1);
    // Scrambling also puts random values in the count and the list pointer. Both are reset so that
    // no code following the list meets a random address.
    s.GetDados().QuantidadeControle = 0;
    s.GetDados().ListaControle = nullptr;
    CQHAtualizaDadosVelmo a;
    REG_QH_EMPRESA e;
    // The fill makes forgotten bytes visible: a field that the conversion neither clears nor
    // writes would read 0xEE and fail the zero check.
    std::memset(&e, 0xEE, sizeof e);
    A::DadosToReg(a, &s, &e);
    // Several company fields come from a record nested in the source, so their source offset is
    // the start of that record plus the offset inside it.
    const std::size_t t = offsetof(O, TiposRevevuvo);
    using T = REG_VQQH_TIPOS_REVEVUVO_V01;
    // Shortens the rules for the one-byte fields: off is the place in the company record, campo
    // the place inside the nested record.
    auto tipo = [&](std::size_t off, std::size_t campo) {
        return Linha{off, 1, Regra::Igual, t + campo, 1};
    };
    // Each line reads destination offset, destination size, rule, source offset, source size. The
    // company name takes 150 bytes from 14, so it ends just before 164, where the one-byte fields
    // start and run without a gap to 179.
    Confere(e, s.GetDados(),
            {Linha{0, 4, Regra::Igual, t + offsetof(T, CodigoCliente), 4},
             Linha{4, 4, Regra::Igual, t + offsetof(T, MesLut), 4},
             Linha{8, 4, Regra::Igual, t + offsetof(T, DataLimiteMPE), 4}, IG(12, 2, VersaoAtual),
             TX(14, 150, RazaoSocial), tipo(164, offsetof(T, PossuiVelmoContabil)),
             tipo(165, offsetof(T, PossuiVelmoFiscal)),
             tipo(166, offsetof(T, PossuiVelmoGerenciador)),
             tipo(167, offsetof(T, PossuiVelmoFinanceiro)),
             tipo(168, offsetof(T, PossuiVelmoEstoque)),
             tipo(169, offsetof(T, PossuiVelmoComercial)),
             tipo(170, offsetof(T, PossuiVelmoManuvel)), tipo(171, offsetof(T, PossuiVelmoECF)),
             tipo(172, offsetof(T, PossuiVelmoProducao)), tipo(173, offsetof(T, VelmoMPE)),
             tipo(174, offsetof(T, PossuiNfEletronica)),
             tipo(175, offsetof(T, PossuiNFEletronica_Servico)),
             tipo(176, offsetof(T, PossuiConectorNFe)), tipo(177, offsetof(T, PossuiNFeZV)),
             tipo(178, offsetof(T, PossuiVbPivo)), tipo(179, offsetof(T, TipoLut))});
}

// With a single flag set, a shift by one position shows at once: only byte 170 may be 1, and its
// neighbours 171 and 172 must be 0. In scrambled data two neighbouring flags could hold the same
// value and hide a swap.
TEST(CQHAtualizaDadosVelmo, CompanyModuleFlagsGoByName) {
    CQHVQDadosInicializacaoOut s;
    s.GetDados().TiposRevevuvo.PossuiVelmoManuvel = 1;
    CQHAtualizaDadosVelmo a;
    REG_QH_EMPRESA e;
    A::DadosToReg(a, &s, &e);
    const auto* b = reinterpret_cast<const uint8_t*>(&e);
    EXPECT_EQ(b[170], 1);
    EXPECT_EQ(b[171], 0);
    EXPECT_EQ(b[172], 0);
}

// Bytes 20 to 23 and byte 672 have no rule in the table, so the test also requires the conversion
// to leave them zero.
TEST(CQHAtualizaDadosVelmo, BranchFieldByField) {
    using O = REG_VQQH_FILIAL_V01;
    CQHVQDadosFilial f;
    Embaralha(f.GetDados(), 2);
    CQHAtualizaDadosVelmo a;
    REG_QH_FILIAL r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &f, &r);
    Confere(r, f.GetDados(),
            {IG(0, 4, PonteiroFilial), IG(4, 4, PonteiroUF), IG(8, 4, PonteiroMunicipio),
             IG(12, 4, CodigoMunicipioIBGE), IG(16, 4, PonteiroClienteIntegracao),
             IG(24, 2, PonteiroCFOPProduto), IG(26, 2, PonteiroCFOPMercadoria),
             IG(28, 2, PonteiroCFOPSubstTributaria), IG(30, 2, PonteiroCFOPServico),
             TX(32, 6, Codigo), TX(38, 150, RazaoSocial), TX(188, 40, NomeFantasia),
             TX(228, 20, CnpjCpf), TX(248, 20, InscricaoEstadual),
             TX(268, 20, InscricaoMunicipal), TX(288, 60, Endereco), TX(348, 6, Numero),
             TX(354, 40, Bairro), TX(394, 40, ComplementoEndereco), TX(434, 42, Cidade),
             TX(476, 4, Estado), TX(480, 10, CEP), TX(490, 6, DDD), TX(496, 10, Telefone),
             TX(506, 10, Fax), TX(516, 60, Titular), TX(576, 60, Email),
             TX(636, 8, CodigoCFOPProduto), TX(644, 8, CodigoCFOPMercadoria),
             TX(652, 8, CodigoCFOPSubstTributaria), TX(660, 8, CodigoCFOPServico),
             IG(668, 1, TipoPessoa), IG(669, 1, ContribuinteIPI), IG(670, 1, OptanteSimples),
             IG(671, 1, UtilizaNFeZV), IG(673, 1, IncProgConcessaoCreditosLei415908),
             IG(674, 1, ExerceComercioAtacadistaVarejista)});
}

TEST(CQHAtualizaDadosVelmo, TextsAreCutLikeStrncpy) {
    CQHVQDadosFilial f;
    f.SetCodigo("01");
    f.SetEstado("SP");
    // Written straight into the record so that all six bytes are characters and no terminator is
    // left.
    std::memcpy(f.GetDados().DDD, "123456", 6);  // exactly as wide as the field
    CQHAtualizaDadosVelmo a;
    REG_QH_FILIAL r;
    A::DadosToReg(a, &f, &r);
    // The comparisons give explicit lengths because the zeros after a short text are part of what
    // is checked, and a full field such as DDD has no terminator to stop at.
    EXPECT_EQ(std::string(r.Codigo, 6), std::string("01\0\0\0\0", 6));
    EXPECT_EQ(std::string(r.Estado, 4), std::string("SP\0\0", 4));
    EXPECT_EQ(std::string(r.DDD, 6), "123456");
    EXPECT_EQ(r.Numero[0], 0);  // a missing text gives zeros
}

TEST(CQHAtualizaDadosVelmo, UserFieldByFieldWithoutPassword) {
    using O = REG_VQQH_USUARIO_V04;
    CQHVQDadosUsuario u;
    Embaralha(u.GetDados(), 3);
    // The scrambled count and pointer of the active branches are cleared for the same reason as
    // the company's list.
    u.GetDados().QuantidadeFilialAtiva = 0;
    u.GetDados().ListaFilialAtiva = nullptr;
    CQHAtualizaDadosVelmo a;
    REG_QH_USUARIO r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &u, &r);
    // Senha (76, 18 bytes) is not among the rules: it must stay zero.
    Confere(r, u.GetDados(),
            {IG(0, 4, PonteiroUsuario), IG(4, 4, PonteiroVendedor), TX(18, 18, Apelido),
             TX(36, 40, Nome), IG(94, 1, TestarEnter), IG(95, 1, UsuarioSupervisor),
             IG(96, 1, Excluido)});
    // Pins the source layout: the flag is at 88 in the ERP record but at 96 in the destination, so
    // the two records cannot be copied as one block.
    EXPECT_EQ(offsetof(O, Excluido), 88u);
}

// A deleted user is still converted, with the flag carried over. The password is set in the source
// on purpose, so that zeros in the destination prove it was dropped and not merely absent.
TEST(CQHAtualizaDadosVelmo, DeletedUserKeepsItsFlagAndNoPassword) {
    CQHVQDadosUsuario u;
    u.SetApelido("ANA");
    u.SetSenha("segredo");
    u.SetExcluido(1);
    CQHAtualizaDadosVelmo a;
    REG_QH_USUARIO r;
    A::DadosToReg(a, &u, &r);
    EXPECT_EQ(r.Excluido, 1);
    for (char c : r.Senha) EXPECT_EQ(c, 0);
}

TEST(CQHAtualizaDadosVelmo, UserBranchKeepsTheLow16Bits) {
    CQHVQDadosUsuarioFilial f;
    // 0x12345 is 74565, which does not fit in 16 bits; 74565 - 65536 = 9029, or 0x2345, is what
    // must arrive.
    f.GetDados().PonteiroFilial = 0x00012345;
    CQHAtualizaDadosVelmo a;
    REG_QH_USUARIO_FILIAL r;
    A::DadosToReg(a, &f, &r);
    // The ERP number goes only to PonteiroVelmoFilial; the record's own PonteiroFilial must stay
    // zero.
    EXPECT_EQ(r.PonteiroFilial, 0u);
    EXPECT_EQ(r.PonteiroVelmoFilial, 0x2345);
}

TEST(CQHAtualizaDadosVelmo, CompanyListInOrderAndEmptyList) {
    CQHAtualizaDadosVelmo a;
    T_Lista<CQHVQDadosEmpresa> empresas;
    // The count starts at 7 so that the following check proves an empty source resets it to 0. The
    // invoice lists behave differently and leave an old count in place.
    _REG_QH_LISTA_BASE_DADOSPS lista{7, nullptr};
    EXPECT_EQ(A::DadosToReg(a, empresas, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
    CQHVQDadosEmpresa e1, e2;
    e1.SetEmpresa("LOJA");
    // A name that fills its whole field checks that the copy stops at the field's width instead of
    // searching for a terminator.
    std::memset(e2.GetDados().Empresa, 'X', sizeof e2.GetDados().Empresa);  // no terminator
    empresas.Adiciona(e1);
    empresas.Adiciona(e2);
    ASSERT_EQ(A::DadosToReg(a, empresas, &lista), 0);
    // ASSERT and not EXPECT, because the lines below index the array and must not run if the count
    // is wrong.
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_STREQ(lista.Lista[0].Empresa, "LOJA");
    EXPECT_EQ(std::string(lista.Lista[1].Empresa, 24), std::string(24, 'X'));
    // The 24 bytes after the name must be zero, which shows that an unterminated name does not
    // spill into the rest of the element.
    for (int i = 24; i < 48; ++i) EXPECT_EQ(reinterpret_cast<uint8_t*>(&lista.Lista[1])[i], 0);
    // The array was allocated by the conversion and belongs to the caller, who has to release it.
    LiberaLista(&lista);
}

// The destination has stretches with no rule, at 8 to 19, 28 to 35, 42, 135 to 194 and 196. They
// must be zero, so filling one of them later means adding a line here.
TEST(CQHAtualizaDadosVelmo, FiscalPrinterFieldByField) {
    using O = REG_VQQH_EMISSOR_ECF_V03;
    CQHVQDadosEmissorECF e;
    Embaralha(e.GetDados(), 4);
    e.GetDados().QuantAliquotas = 0;
    e.GetDados().ListaAliquota = nullptr;
    CQHAtualizaDadosVelmo a;
    REG_QH_EMISSOR_ECF r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &e, &r);
    Confere(r, e.GetDados(),
            {IG(0, 4, PonteiroECF), IG(4, 4, PonteiroFilial),
             IG(20, 4, PonteiroCFOPComercialForaEstado), IG(24, 4, PonteiroCFOPComercialNoEstado),
             IG(36, 4, CNIEE), IG(40, 2, NroCaixa), TX(43, 10, Codigo), TX(53, 30, Marca),
             TX(83, 22, Modelo), TX(105, 30, NumeroSerial), IG(195, 1, ImpressoraTermica),
             IG(197, 1, BuscaInfTrocaOperador), IG(198, 1, AbreGaveta),
             IG(199, 1, AtuMovReplicado), IG(200, 1, FlagsTEF)});
}

// The rate is compared as the same eight bytes on both sides, so the conversion may not rescale
// it.
TEST(CQHAtualizaDadosVelmo, FiscalPrinterRateFieldByField) {
    using O = REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01;
    CQHVQDadosEmissorECFAliquota e;
    Embaralha(e.GetDados(), 5);
    CQHAtualizaDadosVelmo a;
    REG_QH_EMISSOR_ECF_ALIQUOTA r;
    A::DadosToReg(a, &e, &r);
    Confere(r, e.GetDados(),
            {IG(0, 8, Aliquota), TX(8, 6, CodigoAliquota), IG(14, 1, TipoAliquota)});
}

// An invoice object with scrambled amounts and texts, valid dates and no lists.
CQHVQDadosNotaFiscal NotaEmbaralhada(unsigned semente) {
    CQHVQDadosNotaFiscal n;
    REG_VQQH_FT_NOTA_FISCAL_V01& o = n.GetDados();
    Embaralha(o, semente);
    // Random counts and pointers are cleared before the object is returned, since copying or
    // destroying it could otherwise follow them.
    o.QuantidadeBytesDANFE = 0;
    o.QuantidadeProduto = o.QuantidadeServico = o.QuantidadeFatura = 0;
    o.QuantidadeMensagemNFe = 0;
    o.ListaProduto = nullptr;
    o.ListaServico = nullptr;
    o.ListaFatura = nullptr;
    o.ListaMensagemNFe = nullptr;
    o.ListaBytesDANFE = nullptr;
    // Random day numbers would not give dependable dates, so fixed ones are used. They differ from
    // each other, which exposes issue and entry/exit dates that have been swapped.
    o.DataEmissao = Dia(2027, 3, 15);
    o.DataEntradaSaida = Dia(2026, 12, 31);
    return n;
}

// Most amounts are checked in runs by the loops further down; the table lists the sums, dates,
// texts and single fields.
TEST(CQHAtualizaDadosVelmo, InvoiceFieldByField) {
    using O = REG_VQQH_FT_NOTA_FISCAL_V01;
    CQHVQDadosNotaFiscal n = NotaEmbaralhada(6);
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCALPS r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &n, &r);
    // A Soma line has two source offsets and expects their total, as for PIS of products plus PIS
    // of services at 256. A Derivado line names no source field, because its value comes from a
    // rule and not from a copy.
    std::vector<Linha> linhas = {
        IG(0, 8, ValorTotalNotaFiscal),
        IG(8, 8, ValorTotalAPagar),
        Linha{256, 8, Regra::Soma, offsetof(O, ValorPISProdutos), 8,
              offsetof(O, ValorPISServicos)},
        Linha{264, 8, Regra::Soma, offsetof(O, ValorCOFINSProdutos), 8,
              offsetof(O, ValorCOFINSServicos)},
        Linha{512, 8, Regra::Soma, offsetof(O, ValorGeralICMSDispensado), 8,
              offsetof(O, ValorDeducaoICMSSUFRAMA)},
        IG(524, 4, PonteiroCliente),
        DT(528, DataEmissao),
        DT(532, DataEntradaSaida),
        IG(536, 4, NumeroNotaFiscal),
        Linha{554, 1, Regra::Derivado},
        IG(555, 1, QuemTransporta),
        IG(556, 1, IndicadorPagamento),
        IG(557, 1, RegistradaEmECF),
        IG(558, 1, EhNFe),
        IG(559, 1, EhNFSe),
        IG(560, 1, TipoEmissaoNFe),
        TX(561, 22, ClassificacaoCFOP),
        TX(583, 22, SituacaoServico),
        TX(605, 6, SerieNotaFiscal),
        TX(611, 4, CodigoModelo),
        TX(615, 256, MensagensInformadas),
        TX(871, 46, ChaveNfe),
        TX(917, 16, ProtocoloAutorizacao),
    };
    // These 25 amounts sit 16 bytes further on in the destination: source 0 goes to 16 and source
    // 192 to 208.
    for (std::size_t k = 0; k < 25; ++k) linhas.push_back({16 + 8 * k, 8, Regra::Igual, 8 * k, 8});
    // From 216 to 255 the offsets are equal on both sides, so the shift of the previous run must
    // not be applied here.
    for (std::size_t k = 0; k < 5; ++k) linhas.push_back({216 + 8 * k, 8, Regra::Igual, 216 + 8 * k, 8});
    // The offsets are equal again, starting after the two sums at 256 and 264. The 30 amounts end
    // at 272 + 240 = 512, where the third sum begins.
    for (std::size_t k = 0; k < 30; ++k) linhas.push_back({272 + 8 * k, 8, Regra::Igual, 272 + 8 * k, 8});
    Confere(r, n.GetDados(), linhas);
    EXPECT_EQ(r.DataEmissao, 20270315u);  // a 2027 date is not folded into 1927
}

// Covers what needs more than a copy: the single status letter drawn from three flags, the zero
// dates and the summed PIS.
TEST(CQHAtualizaDadosVelmo, InvoiceRules) {
    struct Caso {
        uint8_t cancelada, inutilizada, denegada;
        char situacao;
    };
    // Cases with two flags set fix the precedence: cancelled wins over both others, and
    // inutilizada wins over denegada. With no flag set the status is 'N'.
    for (const Caso& c : {Caso{1, 1, 0, 'S'}, Caso{0, 1, 1, '4'}, Caso{0, 0, 1, '2'},
                          Caso{0, 0, 0, 'N'}, Caso{1, 0, 1, 'S'}}) {
        CQHVQDadosNotaFiscal n;
        n.SetNotaFiscalCancelada(c.cancelada);
        n.SetNotaFiscalInutilizada(c.inutilizada);
        n.SetNotaFiscalDenegada(c.denegada);
        CQHAtualizaDadosVelmo a;
        _REG_QH_NOTA_FISCALPS r;
        A::DadosToReg(a, &n, &r);
        // The flags are converted to int for the failure message, because a uint8_t would be
        // streamed as a character.
        EXPECT_EQ(r.Situacao, c.situacao) << int(c.cancelada) << int(c.inutilizada)
                                          << int(c.denegada);
        EXPECT_EQ(r.DataEmissao, 0u);  // date 0 stays 0
        EXPECT_EQ(r.DataSaida, 0u);
    }
    CQHVQDadosNotaFiscal n;
    n.GetDados().ValorPISProdutos = 100000;
    n.GetDados().ValorPISServicos = 25000;
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCALPS r;
    A::DadosToReg(a, &n, &r);
    // Sums are made on the raw integers: 100000 + 25000 = 125000.
    EXPECT_EQ(r.ValorPIS.int64, 125000);
}

// Products and services share one item record. Offsets 56, 104 and 152 hold the ISS amounts of a
// service, so they have no rule here and must be zero for a product.
TEST(CQHAtualizaDadosVelmo, ProductLineFieldByField) {
    using O = REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01;
    CQHVQDadosNotaFiscalProduto p;
    Embaralha(p.GetDados(), 7);
    CQHVQDadosNotaFiscal n;
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCAL_ITEMPS r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &n, &p, &r);
    Confere(r, p.GetDados(),
            {IG(0, 8, ValorTotalProdutos), IG(8, 8, ValorTotalLiquido),
             IG(16, 8, ValorDescontoUnitario), Linha{24, 8, Regra::Derivado},
             IG(32, 8, QuantidadeProduto), IG(40, 8, AliquotaICMS),
             IG(48, 8, AliquotaICMSSubstituicaoTributaria), IG(64, 8, AliquotaIPI),
             IG(72, 8, AliquotaPIS), IG(80, 8, AliquotaCOFINS), IG(88, 8, ValorICMS),
             IG(96, 8, ValorICMSSubstituicaoTributaria), IG(112, 8, ValorIPI),
             IG(120, 8, ValorPIS), IG(128, 8, ValorCOFINS), IG(136, 8, ValorBaseCalculoICMS),
             IG(144, 8, ValorBaseCalculoICMSSubstituicaoTributaria),
             IG(160, 8, ValorBaseCalculoIPI), IG(168, 8, ValorBaseCalculoPIS),
             IG(176, 8, ValorBaseCalculoCOFINS), IG(200, 8, ValorReducaoBaseCalculoICMS),
             IG(216, 4, PonteiroProduto), IG(220, 2, PonteiroItemGrade1),
             IG(222, 2, PonteiroItemGrade2), IG(224, 2, PonteiroItemGrade3),
             IG(226, 2, CSTPIS), IG(228, 2, CSTCOFINS), TX(230, 22, ClassificacaoCFOP),
             TX(252, 2, CodigoTributacaoIPI), TX(260, 252, Complemento),
             TX(514, 10, SituacaoTributaria), Linha{526, 1, Regra::Derivado},
             IG(527, 1, IndicadorMovimentacao)});
    EXPECT_EQ(r.TipoProdutoServico, 'P');
}

// Amounts and quantities are integers scaled by 10000, so a product of two has to be divided by
// that scale once: 30000 * 15000 / 10000 = 45000, that is 3 units at 1.50 giving 4.50.
TEST(CQHAtualizaDadosVelmo, ProductLineDiscountTotalAndIpiCode) {
    CQHVQDadosNotaFiscalProduto p;
    p.GetDados().QuantidadeProduto = 30000;
    p.GetDados().ValorDescontoUnitario = 15000;
    // Four bytes are copied so that the terminator comes along. Only the first two characters may
    // survive, and the other two bytes of the destination must be zero.
    std::memcpy(p.GetDados().CodigoTributacaoIPI, "123", 4);
    CQHVQDadosNotaFiscal n;
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCAL_ITEMPS r;
    A::DadosToReg(a, &n, &p, &r);
    EXPECT_EQ(r.ValorDescontoTotal.int64, 45000);
    EXPECT_EQ(std::string(r.CodigoTributacaoIPI, 4), std::string("12\0\0", 4));
}

// The service situation lands at 230, where a product line has its CFOP classification, so
// TipoProdutoServico has to be read before that text is interpreted.
TEST(CQHAtualizaDadosVelmo, ServiceLineFieldByField) {
    using O = REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01;
    CQHVQDadosNotaFiscalServico s;
    Embaralha(s.GetDados(), 8);
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCAL_ITEMPS r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &s, &r);
    // No discount total: offset 24 is left to the zero check.
    Confere(r, s.GetDados(),
            {IG(0, 8, ValorTotalServico), IG(8, 8, ValorTotalLiquido),
             IG(16, 8, ValorDescontoUnitario), IG(32, 8, QuantidadeServico),
             IG(56, 8, AliquotaISS), IG(104, 8, ValorISS), IG(152, 8, ValorBCISS),
             IG(216, 4, PonteiroServico), TX(230, 22, SituacaoServico),
             TX(256, 4, CodigoTributacaoISS), Linha{526, 1, Regra::Derivado}});
    EXPECT_EQ(r.TipoProdutoServico, 'S');
}

// The due date is compared as its two raw bytes, while the invoice's own dates are turned into the
// year-month-day form.
TEST(CQHAtualizaDadosVelmo, InstalmentFieldByField) {
    using O = REG_VQQH_FT_NOTA_FISCAL_FATURA_V01;
    CQHVQDadosNotaFiscalFatura f;
    Embaralha(f.GetDados(), 9);
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCAL_FATURAPS r;
    std::memset(&r, 0xEE, sizeof r);
    A::DadosToReg(a, &f, &r);
    Confere(r, f.GetDados(),
            {IG(0, 8, ValorParcela), IG(12, 2, DataVencimento),
             IG(14, 2, PonteiroFormaPagamento), IG(16, 1, NumeroParcela)});
}

// The sequence number runs on across both lists: products 11 and 12 get 1 and 2, and service 21
// gets 3 instead of starting again at 1.
TEST(CQHAtualizaDadosVelmo, ItemsNumberedProductsFirst) {
    CQHVQDadosNotaFiscal n;
    for (uint32_t p : {11u, 12u}) {
        CQHVQDadosNotaFiscalProduto linha;
        linha.GetDados().PonteiroProduto = p;
        n.AdicionaProduto(linha);
    }
    CQHVQDadosNotaFiscalServico servico;
    servico.GetDados().PonteiroServico = 21;
    n.AdicionaServico(servico);
    CQHAtualizaDadosVelmo a;
    // Starts zeroed because Itens writes only the item count and the item array.
    _REG_QH_NOTA_FISCALPS r{};
    ASSERT_EQ(A::Itens(a, n, &r), 0);
    ASSERT_EQ(r.QuantidadeItem, 3u);
    const uint32_t ponteiros[] = {11, 12, 21};
    const uint8_t tipos[] = {'P', 'P', 'S'};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.ListaItem[i].NumeroSequencia, i + 1);
        EXPECT_EQ(r.ListaItem[i].PonteiroVelmoProdutoServico, ponteiros[i]);
        EXPECT_EQ(r.ListaItem[i].TipoProdutoServico, tipos[i]);
    }
    // The item array comes from new[] and belongs to the caller, so it is released here directly.
    delete[] r.ListaItem;
}

// An empty source list returns 0, the success code, and writes nothing. The caller therefore has
// to clear the invoice record first, or an old count would stay beside a pointer that does not
// match it.
TEST(CQHAtualizaDadosVelmo, EmptyListsLeaveCountAndPointerUntouched) {
    CQHVQDadosNotaFiscal n;
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCALPS r{};
    r.QuantidadeItem = 9;  // untouched means untouched
    EXPECT_EQ(A::Itens(a, n, &r), 0);
    EXPECT_EQ(A::Faturas(a, n, &r), 0);
    EXPECT_EQ(A::Mensagens(a, n, &r), 0);
    EXPECT_EQ(A::Danfe(a, n, &r), 0);
    EXPECT_EQ(r.QuantidadeItem, 9u);
    EXPECT_EQ(r.ListaItem, nullptr);
    EXPECT_EQ(r.QuantidadeFatura, 0u);
    EXPECT_EQ(r.ListaFatura, nullptr);
    EXPECT_EQ(r.QuantidadeMensagemNFe, 0);
    EXPECT_EQ(r.ListaMensagemNFe, nullptr);
    EXPECT_EQ(r.QuantidadeBytesDANFE, 0u);
    EXPECT_EQ(r.ListaBytesDANFE, nullptr);
}

// The instalment keeps the ERP day number, while the message date becomes 20270630; the two checks
// together keep these formats apart.
TEST(CQHAtualizaDadosVelmo, InstalmentsMessagesAndDanfeBytes) {
    CQHVQDadosNotaFiscal n;
    CQHVQDadosNotaFiscalFatura f;
    f.GetDados().ValorParcela = 123400;
    f.GetDados().DataVencimento = Dia(2027, 1, 2);
    f.GetDados().NumeroParcela = 2;
    n.AdicionaFatura(f);
    CQHVQDadosNotaFiscalMensagemNFe m;
    m.GetDados().DataMensagem = Dia(2027, 6, 30);
    m.GetDados().HoraMinSegMensagem = 101112;
    m.GetDados().Status = 100;
    // Fills the description completely, without a terminator, which is why the result is compared
    // over a fixed 52 characters and not as a C string.
    std::memset(m.GetDados().Descricao, 'D', sizeof m.GetDados().Descricao);
    std::strcpy(m.GetDados().Comentario, "Autorizado");
    n.AdicionaMensagemNFe(m);
    // The bytes are added one at a time, and the later memcmp proves that their order and number
    // are kept.
    for (unsigned char b : {0x25, 0x50, 0x44}) n.AdicionaBytesDANFE(b);
    CQHAtualizaDadosVelmo a;
    _REG_QH_NOTA_FISCALPS r{};
    ASSERT_EQ(A::Faturas(a, n, &r), 0);
    ASSERT_EQ(A::Mensagens(a, n, &r), 0);
    ASSERT_EQ(A::Danfe(a, n, &r), 0);
    ASSERT_EQ(r.QuantidadeFatura, 1u);
    EXPECT_EQ(r.ListaFatura[0].ValorParcela.int64, 123400);
    EXPECT_EQ(r.ListaFatura[0].DataVencimento, Dia(2027, 1, 2));
    EXPECT_EQ(r.ListaFatura[0].NumeroParcela, 2);
    EXPECT_EQ(r.ListaFatura[0].PonteiroFormaPagamento, 0u);
    ASSERT_EQ(r.QuantidadeMensagemNFe, 1);
    EXPECT_EQ(r.ListaMensagemNFe[0].DataMensagem, 20270630u);
    EXPECT_EQ(r.ListaMensagemNFe[0].HoraMinSegMensagem, 101112u);
    EXPECT_EQ(r.ListaMensagemNFe[0].Status, 100);
    EXPECT_EQ(std::string(r.ListaMensagemNFe[0].Descricao, 52), std::string(52, 'D'));
    EXPECT_STREQ(r.ListaMensagemNFe[0].Comentario, "Autorizado");
    ASSERT_EQ(r.QuantidadeBytesDANFE, 3u);
    EXPECT_EQ(std::memcmp(r.ListaBytesDANFE, "\x25\x50\x44", 3), 0);
    _REG_QH_LISTA_NOTA_FISCALPS lista{1, new _REG_QH_NOTA_FISCALPS[1]};
    // This assignment copies the pointers and not the arrays, so from here on the list owns them
    // and r must not be released as well. ListaItem is still null, since Itens was not called.
    lista.Lista[0] = r;
    LiberaListaNotaFiscal(&lista);  // frees the three arrays with the invoice
}

}  // namespace
