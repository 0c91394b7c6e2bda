/*
 * Checks the reading side of the coupon engine: search by filter, read by position with flags that
 * choose the children, and the last coupon of a printer up to a day. Each engine test stores
 * coupons through the fixture's Grava, which returns day and position, and reads them back over
 * the same data files. Clock, branch set and files are shared state that some tests change between
 * a store and a read. The last test needs no files and checks only the arithmetic for the room of
 * a batch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

class CServidorCupomFiscalLeitura : public CupomTeste {
protected:
    // The COO of every coupon a filter finds, in the order found.
    std::vector<uint32_t> Busca(CServidorCupomFiscal& servidor,
                                const _REG_QH_FILTRO_CUPOMPS& filtro) {
        ListaCupons cupons;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns a vector.
        EXPECT_EQ(servidor.BuscaCupomFiscal(filtro, &cupons.lista, 0), 0);
        std::vector<uint32_t> coos;
        for (uint32_t i = 0; i < cupons.lista.Quantidade; ++i)
            coos.push_back(cupons.lista.Lista[i].NumeroCOO);
        return coos;
    }
    static _REG_QH_FILTRO_CUPOMPS Filtro() {
        _REG_QH_FILTRO_CUPOMPS f;
        // An all-zero filter sets no criterion, so each test fills in just the fields it is about.
        std::memset(&f, 0, sizeof f);
        return f;
    }
};

}  // namespace

TEST_F(CServidorCupomFiscalLeitura, FilterCriteria) {
    auto servidor = Servidor();
    // Coupons 1, 2, 3 and 5 go to kDia and coupon 4 to the earlier day 20261209, which is why 4
    // leads the lists below although it is stored after 3.
    CQHDadosCupom a = Cupom(1);
    CQHDadosCupom b = Cupom(2);
    b.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    b.SetTipoOrigem(CQHDadosCupom::kOrigemPV);
    b.SetPonteiroFilial(2);
    CQHDadosCupom c = Cupom(3);
    c.SetSituacao(CQHDadosCupom::kSituacaoNaoGravado);
    c.SetTipoOrigem(CQHDadosCupom::kOrigemDAV);
    c.AdicionaItem(Item(3, 99, 'P', 10000));
    CQHDadosCupom d = Cupom(4, 20261209);
    d.SetSituacao(CQHDadosCupom::kSituacaoNotaFiscal);
    // Branch 3 is outside the set being served, so coupon 5 must appear in none of the results;
    // nor may coupon 6, removed as soon as it is stored.
    CQHDadosCupom semFilial = Cupom(5);
    semFilial.SetPonteiroFilial(3);
    for (const CQHDadosCupom* cupom : {&a, &b, &c, &d, &semFilial}) Grava(*servidor, *cupom);
    EXPECT_EQ(servidor->Remove(Grava(*servidor, Cupom(6))), 0);

    // A's stock reached the ERP.
    _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{};
    status.ChaveCompostaCupomFiscal = CServidorCupomFiscal::ChaveCupom(kDia, 1);
    // The Altera field picks what is updated and the other gives the value. Only stock is picked,
    // so coupon 1 leaves the pending-stock list, {4, 2, 3}, but stays in the pending-finance one.
    status.AlteraIntegradoEstoque = 1;
    status.IntegradoEstoque = 1;
    ASSERT_EQ(servidor->AtualizaStatusIntegracao(1, &status), 0);

    // The two masks work differently: a situation passes when it has no bit outside the mask, so 3
    // lets 1 and 2 through but not 4, while an origin passes when it shares one bit with the mask.
    // The central base row is empty because these coupons were stored on that base, and CCF 104 is
    // coupon 4 because the fixture numbers the CCF as COO plus 100.
    struct Caso {
        const char* nome;
        void (*ajusta)(_REG_QH_FILTRO_CUPOMPS&);
        std::vector<uint32_t> coos;
    } casos[] = {
        {"all zero: by day, then by position", [](auto&) {}, {4, 1, 2, 3}},
        {"situation mask 1 has no bit outside", [](auto& f) { f.Situacao = 1; }, {1, 3}},
        {"situation mask 3", [](auto& f) { f.Situacao = 3; }, {1, 2, 3}},
        {"situation mask 5", [](auto& f) { f.Situacao = 5; }, {4, 1, 3}},
        {"origin mask is any bit", [](auto& f) { f.TipoOrigem = 2 | 4; }, {2, 3}},
        {"COO range",
         [](auto& f) {
             f.NumeroCOOInicial = 2;
             f.NumeroCOOFinal = 3;
         },
         {2, 3}},
        {"a product of the coupon", [](auto& f) { f.PonteiroProdutoServico2 = 99; }, {3}},
        {"a product nobody sold", [](auto& f) { f.PonteiroProdutoServico1 = 98; }, {}},
        {"branch", [](auto& f) { f.PonteiroFilial = 2; }, {2}},
        {"movement days",
         [](auto& f) { f.DataMovimentacaoInicial = f.DataMovimentacaoFinal = 20261209; },
         {4}},
        {"file day and position",
         [](auto& f) {
             f.DataPosicao = kDia;
             f.Posicao = 2;
         },
         {2}},
        {"only what the central base lacks",
         [](auto& f) { f.SomenteNaoIntegradoBaseCentral = 1; },
         {}},
        {"stock still pending", [](auto& f) { f.IntegracaoPendente = 1; }, {4, 2, 3}},
        {"finance still pending", [](auto& f) { f.IntegracaoPendente = 2; }, {4, 1, 2, 3}},
        {"CCF", [](auto& f) { f.NumeroCCF = 104; }, {4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        _REG_QH_FILTRO_CUPOMPS f = Filtro();
        c.ajusta(f);
        EXPECT_EQ(Busca(*servidor, f), c.coos);
    }
}

TEST_F(CServidorCupomFiscalLeitura, AnEmptyBranchSetHidesEveryCoupon) {
    // Stored while the fixture's branches still stand, so the empty result comes from the branch
    // set and not from a missing coupon.
    Grava(*Servidor(), Cupom(1));
    DefineFiliais({});
    auto servidor = Servidor();
    EXPECT_TRUE(Busca(*servidor, Filtro()).empty());
}

TEST_F(CServidorCupomFiscalLeitura, ReadFlagsReadAChildOnlyWithItsParent) {
    auto servidor = Servidor();
    CQHDadosCupom cupom = Cupom(10);
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente(" Ana ");
    cliente.SetCpfCnpj("12345678909");
    cupom.AdicionaCliente(cliente);
    cupom.SetMensagem("Volte sempre");
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, cupom);

    // Lots and complements hang from the items, and payment forms from the payments. Asked for
    // without their parent's flag they bring nothing, and the read still returns 0.
    struct Caso {
        uint32_t flags;
        bool itens, lote, complemento, pagamentos, formas, cliente, mensagem;
    } casos[] = {
        {0, false, false, false, false, false, false, false},
        {CServidorCupomFiscal::kLeLote | CServidorCupomFiscal::kLeComplemento, false, false, false,
         false, false, false, false},
        {CServidorCupomFiscal::kLeItens, true, false, false, false, false, false, false},
        {CServidorCupomFiscal::kLeFormasPagamento, false, false, false, false, false, false, false},
        {CServidorCupomFiscal::kLeTudo, true, true, true, true, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flags);
        // Braces are needed, as round brackets here would declare a function. A new struct per row
        // keeps the lists of one row out of the next.
        CupomPS lido{CQHDadosCupom()};
        ASSERT_EQ(servidor->LePonteiros(1, &p, &lido.dados, c.flags), 0);
        const _REG_QH_CUPOMPS& r = lido.dados;
        EXPECT_EQ(r.NumeroCOO, 10u);
        EXPECT_EQ(r.Posicao, p.Posicao);
        EXPECT_EQ(r.DataPosicao, kDia);
        EXPECT_EQ(r.ChaveCompostaCupomFiscal, CServidorCupomFiscal::ChaveCupom(kDia, p.Posicao));
        // The counts come with the header, so they are set even where the lists are null; a caller
        // must test the pointer, not the count, before going through a list.
        EXPECT_EQ(r.QuantidadeItem, 2u);
        EXPECT_EQ(r.QuantidadeCliente, 1);
        EXPECT_EQ(r.ListaItem != nullptr, c.itens);
        EXPECT_EQ(r.ListaPagamento != nullptr, c.pagamentos);
        EXPECT_EQ(r.ListaCliente != nullptr, c.cliente);
        EXPECT_EQ(r.Mensagem != nullptr, c.mensagem);
        if (c.itens) {
            // The first item has no lot, which reads back as a null list even under kLeTudo.
            EXPECT_EQ(r.ListaItem[0].ListaLote, nullptr);
            EXPECT_EQ(r.ListaItem[1].ListaLote != nullptr, c.lote);
            EXPECT_EQ(r.ListaItem[1].Complemento != nullptr, c.complemento);
        }
        if (c.pagamentos) {
            EXPECT_EQ(r.ListaPagamento[0].ListaFormaPagamento != nullptr, c.formas);
        }
    }

    // Everything read back as the record class sees it.
    CupomPS tudo{CQHDadosCupom()};
    ASSERT_EQ(servidor->LePonteiros(1, &p, &tudo.dados, CServidorCupomFiscal::kLeTudo), 0);
    CQHDadosCupom lido;
    lido.CopiarDe(&tudo.dados);
    EXPECT_EQ(lido.GetRefItem(1).GetComplemento(), "cor azul");
    EXPECT_EQ(lido.GetRefItem(1).GetRefLote(0).GetPonteiroLoteES(), 55u);
    EXPECT_EQ(lido.GetRefItem(1).GetCodigoAliquota(), "T1800");
    EXPECT_EQ(lido.GetMensagem(), "Volte sempre");
    EXPECT_EQ(lido.GetRefCliente(0).GetNomeCliente(), "Ana");
    EXPECT_EQ(lido.GetRefCliente(0).GetCpfCnpj(), "12345678909");
    EXPECT_EQ(lido.GetRefPagamento(0).GetRefFormaPagamento(0).GetVlrPago().int64, 2000000);
    EXPECT_EQ(lido.GetDataGravacao(), 20261214u);
    EXPECT_EQ(lido.GetIntegradoBaseCentral(), 1);
}

TEST_F(CServidorCupomFiscalLeitura, RemovedCouponsAreNeverFoundButReadByPosition) {
    auto servidor = Servidor();
    // Removal only marks a coupon: the search passes over it, but its position and the last coupon
    // of its printer still give COO 20. A result read by position is therefore no proof that the
    // coupon stands.
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(20));
    ASSERT_EQ(servidor->Remove(p), 0);
    EXPECT_TRUE(Busca(*servidor, Filtro()).empty());

    CupomPS lido{CQHDadosCupom()};
    EXPECT_EQ(servidor->LePonteiros(1, &p, &lido.dados, 0), 0);
    EXPECT_EQ(lido.dados.NumeroCOO, 20u);

    CupomPS ultimo{CQHDadosCupom()};
    EXPECT_EQ(servidor->LeUltimoCupomFiscalEmitido(kDia, kECF, &ultimo.dados, 0), 0);
    EXPECT_EQ(ultimo.dados.NumeroCOO, 20u);
}

TEST_F(CServidorCupomFiscalLeitura, SearchWithoutAnEndDateFindsDaysAfterTodayWhateverTheClock) {
    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS antigo = Grava(*servidor, Cupom(30, 20111231));
    Grava(*servidor, Cupom(31, 20270105));
    Grava(*servidor, Cupom(32, 20990228));
    // The printer's clock ahead of the machine's: its documents are found all the same.
    relogio_.DefineAgora({2026, 12, 29, 8, 0, 0});
    EXPECT_EQ(Busca(*servidor, Filtro()), (std::vector<uint32_t>{31, 32}));
    // The clock now stands one day after coupon 31; the same result as before shows that the open
    // end does not follow the machine's date.
    relogio_.DefineAgora({2027, 1, 6, 8, 0, 0});
    EXPECT_EQ(Busca(*servidor, Filtro()), (std::vector<uint32_t>{31, 32}));

    _REG_QH_FILTRO_CUPOMPS f = Filtro();
    // A search with no start date leaves out coupon 30, of 20111231; with the start given, it is
    // reached.
    f.DataMovimentacaoInicial = 20111201;
    f.DataMovimentacaoFinal = 20120131;
    EXPECT_EQ(Busca(*servidor, f), std::vector<uint32_t>{30});
    CupomPS lido{CQHDadosCupom()};
    EXPECT_EQ(servidor->LePonteiros(1, &antigo, &lido.dados, 0), 0);
    EXPECT_EQ(lido.dados.NumeroCOO, 30u);

    // Ends past any calendar, and an inverted range, answer at once.
    struct Caso {
        // Inclusive bounds, 0 for none. The start 20270106 drops coupon 31, whose day is 20270105,
        // and keeps 32. With an end of 0xFFFFFFFF a uint32_t loop running while day <= end would
        // never stop, since the counter wraps to 0. An inverted range gives an empty list with
        // status 0, not an error.
        uint32_t inicio, fim;
        std::vector<uint32_t> coos;
    } casos[] = {{0, 0xFFFFFFFFu, {31, 32}},
                 {20270101, 0xFFFFFFFFu, {31, 32}},
                 {20270106, 99991231, {32}},
                 {0xFFFFFFF0u, 0xFFFFFFFFu, {}},
                 {20270106, 20270105, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + ".." + std::to_string(c.fim));
        f = Filtro();
        f.DataMovimentacaoInicial = c.inicio;
        f.DataMovimentacaoFinal = c.fim;
        EXPECT_EQ(Busca(*servidor, f), c.coos);
    }

    // The last coupon up to a day far ahead, or past any calendar.
    for (const uint32_t dia : {20990301u, 0xFFFFFFFFu}) {
        CupomPS ultimo{CQHDadosCupom()};
        EXPECT_EQ(servidor->LeUltimoCupomFiscalEmitido(dia, kECF, &ultimo.dados, 0), 0);
        EXPECT_EQ(ultimo.dados.NumeroCOO, 32u);
    }
}

TEST_F(CServidorCupomFiscalLeitura, LastCouponOfAPrinterUpToADay) {
    auto servidor = Servidor();
    Grava(*servidor, Cupom(40, 20261201));
    Grava(*servidor, Cupom(41, 20261201));
    Grava(*servidor, Cupom(42, 20261205));
    CQHDadosCupom outra = Cupom(43, 20261205);
    outra.SetPonteiroEmissorECF(kECF + 1);
    Grava(*servidor, outra);

    struct Caso {
        // coo 0 stands for no coupon found. Day 20261204 has none of its own, so the answer goes
        // back to 20261201, where the later position, 41, wins over 40.
        uint32_t dia, ecf, coo;
    } casos[] = {{20261210, kECF, 42},
                 {20261204, kECF, 41},
                 {20261210, kECF + 1, 43},
                 {20261130, kECF, 0},
                 {20261210, 77, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia * 100 + c.ecf);
        CupomPS lido{CQHDadosCupom()};
        // Fills the fields ahead of ListaItem with rubbish, so that a call that finds nothing must
        // clear NumeroCOO and Posicao itself to pass. The pointers from ListaItem on keep their
        // values.
        std::memset(&lido.dados, 0x11, offsetof(_REG_QH_CUPOMPS, ListaItem));
        EXPECT_EQ(servidor->LeUltimoCupomFiscalEmitido(c.dia, c.ecf, &lido.dados,
                                                       CServidorCupomFiscal::kLeItens),
                  0);
        EXPECT_EQ(lido.dados.NumeroCOO, c.coo);
        if (c.coo == 0) {
            EXPECT_EQ(lido.dados.Posicao, 0u);
        }
    }
}

TEST_F(CServidorCupomFiscalLeitura, PositionsOfADayWithoutFilesAreLeftAsGiven) {
    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Posicao(20261111, 1);
    CupomPS lido{CQHDadosCupom()};
    // A marker to show that the struct is untouched. Status 0 alone does not tell that a coupon
    // was read.
    lido.dados.NumeroCOO = 1234;
    EXPECT_EQ(servidor->LePonteiros(1, &p, &lido.dados, CServidorCupomFiscal::kLeTudo), 0);
    EXPECT_EQ(lido.dados.NumeroCOO, 1234u);
    EXPECT_FALSE(Existe(ArquivoDia("QHCXCF", 20261111)));
}

// A reader (the data-file check among them) that meets a day whose item file
// is gone fails, and does not make the file again.
TEST_F(CServidorCupomFiscalLeitura, AReadDoesNotMakeAMissingDayFileAgain) {
    auto servidor = Servidor();
    const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(21));
    const std::string item = Dados("QHCXIT" + std::to_string(kDia) + ".DAT");
    ASSERT_TRUE(Existe(item));
    std::filesystem::remove(item);
    CupomPS lido{CQHDadosCupom()};
    // Flags 0 ask for no items, yet the missing item file still fails the read.
    EXPECT_LT(servidor->LePonteiros(1, &p, &lido.dados, 0), 0);
    EXPECT_FALSE(Existe(item));
}

namespace {

// Writes a COO into header record posicao of a coupon file, outside the engine.
void GravaCOO(const std::string& caminho, uint32_t posicao, uint32_t coo) {
    std::fstream f(caminho, std::ios::in | std::ios::out | std::ios::binary);
    // Record 0 comes first in the file, so position 1 starts one whole record in. Only the COO
    // bytes change; the record's MD5 stamp stays as it was.
    f.seekp(static_cast<std::streamoff>(posicao) * sizeof(REG_QH_CUPOM) +
            offsetof(REG_QH_CUPOM, NumeroCOO));
    f.write(reinterpret_cast<const char*>(&coo), sizeof coo);
    ASSERT_TRUE(f.good());
}

}  // namespace

// LePonteiros keeps its buffer from one call to the next; whatever another
// process did to the day's files in between is still seen by the next read.
TEST_F(CServidorCupomFiscalLeitura, AKeptDayIsReadAsItIsNowOnEveryCall) {
    struct Caso {
        const char* nome;
        // Changes the day behind the engine's back; false when the read must fail.
        bool (*altera)(const std::string& cabecalho, const std::string& itens);
        uint32_t coo;
    } casos[] = {
        {"a header changed in place",
         [](const std::string& cabecalho, const std::string&) {
             GravaCOO(cabecalho, 1, 71);
             return true;
         },
         71},
        {"a header file replaced whole",
         [](const std::string& cabecalho, const std::string&) {
             // The copy is edited aside and then renamed over the original, so the name leads to
             // another file. A handle kept open on the first one would still give COO 70.
             const std::string novo = cabecalho + ".novo";
             std::filesystem::copy_file(cabecalho, novo);
             GravaCOO(novo, 1, 72);
             std::filesystem::rename(novo, cabecalho);
             return true;
         },
         72},
        {"an item file removed",
         [](const std::string&, const std::string& itens) {
             std::filesystem::remove(itens);
             return false;
         },
         0},
    };
    uint32_t dia = 20261201;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A day of its own for each case, 20261202 to 20261204, so no change made for one case
        // reaches the next.
        ++dia;
        auto servidor = Servidor();
        const _REG_QH_POSICAO_CUPOMPS p = Grava(*servidor, Cupom(70, dia));
        CupomPS antes{CQHDadosCupom()};
        // This first read leaves the engine holding the day; without it the read after the change
        // would have nothing kept to go stale.
        ASSERT_EQ(servidor->LePonteiros(1, &p, &antes.dados, CServidorCupomFiscal::kLeTudo), 0);
        ASSERT_EQ(antes.dados.NumeroCOO, 70u);

        const std::string itens = ArquivoDia("QHCXIT", dia);
        const bool legivel = c.altera(ArquivoDia("QHCXCF", dia), itens);
        CupomPS depois{CQHDadosCupom()};
        const long status =
            servidor->LePonteiros(1, &p, &depois.dados, CServidorCupomFiscal::kLeTudo);
        if (legivel) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(depois.dados.NumeroCOO, c.coo);
        } else {
            EXPECT_LT(status, 0);
            EXPECT_FALSE(Existe(itens));
        }
    }
}

namespace {

// A batch is given room for as many coupons as its budget can bring at the
// most: the smallest coupons, each its struct alone, reach the budget with
// that many and not one fewer.
TEST(CServidorCupomFiscalLote, RoomForTheCouponsABudgetCanBringAndNoMore) {
    constexpr uint64_t kMenor = sizeof(_REG_QH_CUPOMPS);
    for (const uint32_t orcamento : {0u, 1u, uint32_t{kMenor} - 1, uint32_t{kMenor},
                                     uint32_t{kMenor} + 1, 512u << 10, 64u << 20}) {
        SCOPED_TRACE(orcamento);
        const uint64_t limite = std::min(orcamento, CServidorCupomFiscal::kOrcamentoMaximoLote);
        const uint64_t maximo = CServidorCupomFiscal::MaximoLote(orcamento);
        // Even a budget of 0 leaves room for one coupon. With the next two checks this fixes the
        // result as the limit divided by the struct size, rounded up: a limit of kMenor + 1 needs
        // 2.
        EXPECT_GE(maximo, 1u);
        EXPECT_GE(maximo * kMenor, limite);
        if (maximo > 1) EXPECT_LT((maximo - 1) * kMenor, limite);
    }
}

}  // namespace
