/*
 * Runs the fiscal printer rules through short command sequences on a kept state and checks error
 * numbers, counters and dates. Small builders fill the item and payment records, and a fixture
 * carries the state from one command to the next, with the clock given per call. Refusals sit in a
 * table run by one parameterised test: a preparation, one command and the error it must give. The
 * separate tests follow longer sequences: the turn of the day, the totals of a discounted coupon,
 * vouchers for split payments and cancellation of the last coupon.
 */
#include "simuladores/ecf/ImpressoraFiscal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "simuladores/ecf/CupomFiscalECF.h"
#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"

namespace {

// Turns a yyyymmdd date and an hhmmss time into the seconds the printer's clock uses: 100200 gives
// 10 * 3600 + 2 * 60 + 0 = 36120 seconds into the day. Early hours are written without a leading
// zero, which C++ would read as octal, so 15959 is 01:59:59.
int64_t Instante(uint32_t data, uint32_t hora) {
    return FormatoECF::Dias(data) * 86400 + (hora / 10000) * 3600 + ((hora / 100) % 100) * 60 +
           hora % 100;
}

// Quantity, price and rate are scaled by 10000, as in CY: 10000 is one unit, 100000 is 10,00 and
// 180000 is 18 %. With two decimals on the unit price, 33333 is sold as 3,33.
REG_VBDRIVER_CUPOM_FISCAL_ITEM Item(const char* descricao, int64_t qtd, int64_t preco,
                                    char st = 'T', int64_t aliquota = 180000) {
    // Zeroes the whole record, so a field not set below, such as the item discount, is zero until
    // a test fills it.
    REG_VBDRIVER_CUPOM_FISCAL_ITEM r{};
    r.Quantidade.int64 = qtd;
    r.VlrUnitario.int64 = preco;
    r.Aliquota.int64 = aliquota;
    r.SituacaoTributaria = static_cast<uint8_t>(st);
    r.TipoItem = 'P';
    r.CasasQuantidade = 3;
    r.CasasUnitario = 2;
    FormatoECF::Copia(r.Descricao, 150, descricao);
    FormatoECF::Copia(r.CodigoProduto, 20, "123");
    FormatoECF::Copia(r.Unidade, 3, "UN");
    return r;
}

// valor has the same scale of 10000, so 50000 pays 5,00. forma has to match a programmed payment
// form, or closing the coupon is refused.
REG_VBDRIVER_CUPOM_FORMA_PAGTO Pagto(const char* forma, int64_t valor) {
    REG_VBDRIVER_CUPOM_FORMA_PAGTO p{};
    p.Valor.int64 = valor;
    p.Parcelas = 1;
    FormatoECF::Copia(p.Totalizador, sizeof p.Totalizador, forma);
    return p;
}

// A printer with the demo programming, at a settable moment; each Run is
// one command on the state, as the connection runs it.
class Impressora {
public:
    Impressora() {
        // The defaults have to supply Dinheiro and the rates of 18 % and 7 %, because the tests
        // sell and pay with them and program nothing themselves. Cartao is added below for the
        // voucher tests.
        TotalizadoresECF::Padrao(e.tot);
        e.numeroSerie = "TESTE0001";
        e.tot.formas.push_back({"Cartao", true, {}});
    }
    // Builds a new printer for each command, so what one command leaves for the next travels only
    // in the state. The printer keeps references to the copy and to the output, which is why both
    // are declared before it.
    uint32_t Run(uint32_t data, uint32_t hora,
                 const std::function<uint32_t(ImpressoraFiscal&, SaidaECF&)>& comando) {
        EstadoECF copia = e;
        SaidaECF s;
        ImpressoraFiscal i(copia, s, IdentidadeECF{"M", "X", "ECF-IF", "1"}, Instante(data, hora));
        uint32_t r = comando(i, s);
        // A refused command's changes are dropped with the copy unless it set confirmar. The
        // unchanged state checked in RecusaSemMudarOEstado therefore depends on confirmar staying
        // false.
        if (r == 0 || s.confirmar) e = copia;
        return r;
    }
    uint32_t Abre(uint32_t d = 20260310, uint32_t h = 90000) {
        return Run(d, h, [](ImpressoraFiscal& i, SaidaECF&) { return i.AberturaDoDia({}, ""); });
    }
    // The coupon object lives for this one command; the open coupon itself stays in the state,
    // where Vende and Fecha find it.
    uint32_t Cupom(uint32_t d = 20260310, uint32_t h = 100000) {
        return Run(d, h, [](ImpressoraFiscal& i, SaidaECF&) {
            return CupomFiscalECF(i).Abrir(REG_VBDRIVER_CUPOM_FISCAL{});
        });
    }
    uint32_t Vende(const REG_VBDRIVER_CUPOM_FISCAL_ITEM& item, uint32_t d = 20260310) {
        return Run(d, 100100,
                   [&](ImpressoraFiscal& i, SaidaECF&) { return CupomFiscalECF(i).VenderItem(item); });
    }
    // Date and time are fixed at 10:02 on 10 March 2026, just after the default times of Cupom and
    // Vende, so it suits coupons of that day only. desconto is taken off the subtotal, not off an
    // item.
    uint32_t Fecha(std::vector<REG_VBDRIVER_CUPOM_FORMA_PAGTO> pags, int64_t desconto = 0) {
        return Run(20260310, 100200, [&](ImpressoraFiscal& i, SaidaECF& s) {
            REG_VBDRIVER_CUPOM_FISCAL c{};
            c.Desconto.int64 = desconto;
            // The list only points into pags, which stays alive because Run calls the command
            // before it returns.
            REG_VBDRIVER_LISTA_CUPOM_FORMA_PAGTO l{static_cast<uint32_t>(pags.size()), pags.data()};
            return CupomFiscalECF(i).Fechar(c, l, "", s);
        });
    }
    // The date matters as much as the command: a Z on the movement's own date blocks the rest of
    // that date, while one run on the next date leaves that next date free.
    uint32_t Z(uint32_t d, uint32_t h) {
        return Run(d, h, [](ImpressoraFiscal& i, SaidaECF&) { return i.FechamentoDoDia(); });
    }
    // Open to the tests, which read totals and dates from it and set conditions no command here
    // produces, such as the paper state.
    EstadoECF e;
};

// nome becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. preparo must succeed in full; comando is the one call expected to fail.
struct CasoErro {
    const char* nome;
    std::function<void(Impressora&)> preparo;
    std::function<uint32_t(Impressora&)> comando;
    uint32_t erro;
};

class ImpressoraFiscalErros : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ImpressoraFiscalErros, RecusaSemMudarOEstado) {
    const CasoErro& c = GetParam();
    Impressora imp;
    c.preparo(imp);
    // Taken after the preparation, so only the refused command can make a difference.
    std::string antes = imp.e.Serializa();
    EXPECT_EQ(c.comando(imp), c.erro);
    // The underpaid closing is checked by its error number alone, as a failed command may keep its
    // state through confirmar.
    if (c.erro != ErroECF::PagamentoInsuficiente) {
        EXPECT_EQ(imp.e.Serializa(), antes);
    }
}

const auto kNada = [](Impressora&) {};
const auto kDiaAberto = [](Impressora& i) { ASSERT_EQ(i.Abre(), 0u); };
// Leaves an open coupon with one item of 1 x 10,00. The payment cases are measured against that
// total: 50000 is half of it, and a discount of 100000 equals it. A failed ASSERT leaves only this
// lambda, so the test is marked as failed but still goes on to its command.
const auto kCupomComItem = [](Impressora& i) {
    ASSERT_EQ(i.Abre(), 0u);
    ASSERT_EQ(i.Cupom(), 0u);
    ASSERT_EQ(i.Vende(Item("ARROZ", 10000, 100000)), 0u);
};

// The two pending Z cases fix the limits of the day's extension: 20000 is 02:00:00 on the next
// date, already too late, and 1000 is 00:10:00 two dates later, refused although it is before two
// o'clock.
INSTANTIATE_TEST_SUITE_P(
    Regras, ImpressoraFiscalErros,
    ::testing::Values(
        CasoErro{"VendaSemDiaAberto", kNada, [](Impressora& i) { return i.Cupom(); },
                 ErroECF::DiaNaoAberto},
        CasoErro{"DiaBloqueadoAposZ",
                 [](Impressora& i) {
                     ASSERT_EQ(i.Abre(), 0u);
                     ASSERT_EQ(i.Z(20260310, 180000), 0u);
                 },
                 [](Impressora& i) { return i.Abre(20260310, 190000); }, ErroECF::DiaReduzido},
        CasoErro{"LeituraXAposZDoDia",
                 [](Impressora& i) {
                     // The block covers readings too, not just sales and a new opening.
                     ASSERT_EQ(i.Abre(), 0u);
                     ASSERT_EQ(i.Z(20260310, 180000), 0u);
                 },
                 [](Impressora& i) {
                     return i.Run(20260310, 190000,
                                  [](ImpressoraFiscal& f, SaidaECF&) { return f.LeituraX(); });
                 },
                 ErroECF::DiaReduzido},
        CasoErro{"ZPendenteDeDataAnterior", kDiaAberto,
                 [](Impressora& i) { return i.Cupom(20260311, 20000); }, ErroECF::ReducaoZPendente},
        CasoErro{"ZPendenteDoisDiasDepois", kDiaAberto,
                 [](Impressora& i) { return i.Cupom(20260312, 1000); }, ErroECF::ReducaoZPendente},
        CasoErro{"DiaJaAberto", kDiaAberto, [](Impressora& i) { return i.Abre(); },
                 ErroECF::DiaJaAberto},
        CasoErro{"PagamentoMenorQueOTotal", kCupomComItem,
                 [](Impressora& i) { return i.Fecha({Pagto("Dinheiro", 50000)}); },
                 ErroECF::PagamentoInsuficiente},
        CasoErro{"FormaNaoProgramada", kCupomComItem,
                 [](Impressora& i) { return i.Fecha({Pagto("Vale", 100000)}); },
                 ErroECF::FormaNaoProgramada},
        CasoErro{"DescontoDoSubtotalIgualAoTotal", kCupomComItem,
                 [](Impressora& i) { return i.Fecha({Pagto("Dinheiro", 100000)}, 100000); },
                 ErroECF::DescontoInvalido},
        CasoErro{"AliquotaNaoProgramada", kCupomComItem,
                 [](Impressora& i) { return i.Vende(Item("X", 10000, 100, 'T', 170000)); },
                 ErroECF::AliquotaNaoProgramada},
        CasoErro{"DescontoMaiorQueOItem", kCupomComItem,
                 [](Impressora& i) {
                     // One unit at 1,00 with 2,00 off, which would make the item negative.
                     auto it = Item("X", 10000, 10000);
                     it.VlrDesconto.int64 = 20000;
                     return i.Vende(it);
                 },
                 ErroECF::DescontoInvalido},
        CasoErro{"QuantidadeZero", kCupomComItem,
                 [](Impressora& i) { return i.Vende(Item("X", 0, 100)); }, ErroECF::ItemInvalido},
        CasoErro{"ItemJaCancelado",
                 [](Impressora& i) {
                     // Item 1 is the coupon's only item; once cancelled, its number cannot be
                     // cancelled again.
                     kCupomComItem(i);
                     ASSERT_EQ(i.Run(20260310, 100100, [](ImpressoraFiscal& f, SaidaECF&) {
                         return CupomFiscalECF(f).CancelarItem(1);
                     }),
                               0u);
                 },
                 [](Impressora& i) {
                     return i.Run(20260310, 100100, [](ImpressoraFiscal& f, SaidaECF&) {
                         return CupomFiscalECF(f).CancelarItem(1);
                     });
                 },
                 ErroECF::NumeroItemInvalido},
        CasoErro{"FecharSemItens",
                 [](Impressora& i) {
                     // The payment of 0,01 given later would cover an empty coupon's zero total,
                     // so the refusal has to come from the missing items.
                     ASSERT_EQ(i.Abre(), 0u);
                     ASSERT_EQ(i.Cupom(), 0u);
                 },
                 [](Impressora& i) { return i.Fecha({Pagto("Dinheiro", 100)}); },
                 ErroECF::CupomSemItens},
        CasoErro{"SuprimentoComCupomAberto", kCupomComItem,
                 [](Impressora& i) {
                     return i.Run(20260310, 100100, [](ImpressoraFiscal& f, SaidaECF&) {
                         return f.Suprimento(Cy(10000), "Dinheiro", "");
                     });
                 },
                 ErroECF::CupomAbertoSuprimento},
        CasoErro{"SangriaComCupomAberto", kCupomComItem,
                 [](Impressora& i) {
                     return i.Run(20260310, 100100, [](ImpressoraFiscal& f, SaidaECF&) {
                         return f.Sangria(Cy(10000), "");
                     });
                 },
                 ErroECF::CupomAbertoSangria},
        CasoErro{"ZComCupomAberto", kCupomComItem,
                 [](Impressora& i) { return i.Z(20260310, 180000); },
                 ErroECF::CupomAbertoReducaoZ},
        CasoErro{"SemPapel",
                 [](Impressora& i) {
                     kDiaAberto(i);
                     i.e.papel = 2;
                 },
                 [](Impressora& i) { return i.Cupom(); }, ErroECF::SemPapel},
        CasoErro{"VinculadoDeFormaQueNaoAceita",
                 [](Impressora& i) {
                     kCupomComItem(i);
                     // Pays the exact total and closes the coupon, so the voucher is refused for
                     // its payment form and not for an open coupon.
                     ASSERT_EQ(i.Fecha({Pagto("Dinheiro", 100000)}), 0u);
                 },
                 [](Impressora& i) {
                     return i.Run(20260310, 100300, [](ImpressoraFiscal& f, SaidaECF&) {
                         return f.AbrirVinculado(REG_VBDRIVER_COMPROVANTE_NAO_FISCAL{}, "");
                     });
                 },
                 ErroECF::VinculadoNaoPermitido},
        CasoErro{"HorarioVeraoComMovimento", kDiaAberto,
                 [](Impressora& i) {
                     // Opening the day already counts as movement; no sale is needed for the
                     // refusal.
                     return i.Run(20260310, 100000, [](ImpressoraFiscal& f, SaidaECF&) {
                         return f.ProgramaHorarioVerao(true);
                     });
                 },
                 ErroECF::HorarioVeraoRecusado},
        CasoErro{"AliquotaComMovimento", kDiaAberto,
                 [](Impressora& i) {
                     return i.Run(20260310, 100000, [](ImpressoraFiscal& f, SaidaECF&) {
                         AliquotaECF a;
                         a.aliquota = Cy(40000);
                         return f.ProgramaAliquotas({a});
                     });
                 },
                 ErroECF::ProgramacaoRecusada},
        CasoErro{"CancelarSemCupomNoDia", kDiaAberto,
                 [](Impressora& i) {
                     return i.Run(20260310, 100000, [](ImpressoraFiscal& f, SaidaECF&) {
                         return CupomFiscalECF(f).Cancelar(REG_VBDRIVER_CUPOM_FISCAL{});
                     });
                 },
                 ErroECF::SemCupomParaCancelar}),
    [](const auto& info) { return std::string(info.param.nome); });

// 01:59:59 is the last second at which the previous day's movement still accepts a coupon; the
// table above refuses one at 02:00:00.
TEST(ImpressoraFiscal, DiaCorreAteDuasHorasDaDataSeguinte) {
    Impressora imp;
    ASSERT_EQ(imp.Abre(), 0u);
    EXPECT_EQ(imp.Cupom(20260311, 15959), 0u);
}

TEST(ImpressoraFiscal, ZPendenteLiberaONovoDia) {
    Impressora imp;
    ASSERT_EQ(imp.Abre(), 0u);
    ASSERT_EQ(imp.Z(20260311, 30000), 0u);
    // The Z is recorded under the movement's date, not the clock's date when it ran.
    EXPECT_EQ(imp.e.dataUltimaRZ, 20260310u);
    // Reduced on the 11th, for the 10th: the 11th is not blocked.
    EXPECT_EQ(imp.Abre(20260311, 30100), 0u);
    EXPECT_EQ(imp.e.dataMovimento, 20260311u);
}

// The gross is 3,33 + 10,00 + 1,50 = 14,83; less 1,00 it is 13,83 net, and the 20,00 paid leaves
// 6,17 in change.
TEST(ImpressoraFiscal, DescontoEAcrescimoMantemAsContasDoDia) {
    Impressora imp;
    ASSERT_EQ(imp.Abre(), 0u);
    ASSERT_EQ(imp.Cupom(), 0u);
    ASSERT_EQ(imp.Vende(Item("A", 10000, 33333)), 0u);                 // 3,33 T18
    ASSERT_EQ(imp.Vende(Item("B", 20000, 50000, 'F', 0)), 0u);         // 10,00 F1
    ASSERT_EQ(imp.Vende(Item("C", 15000, 10000, 'T', 70000)), 0u);     // 1,50 T07
    ASSERT_EQ(imp.Fecha({Pagto("Dinheiro", 200000)}, 10000), 0u);      // 1,00 off
    const auto& t = imp.e.tot;
    EXPECT_EQ(t.vendaBruta.int64, 148300);
    // The whole discount is expected in this one counter, although the coupon mixes T and F items.
    EXPECT_EQ(t.desconto[0].int64, 10000);
    EXPECT_EQ(t.VendaLiquida().int64, 138300);
    EXPECT_EQ(t.vendaBruta.int64 - t.desconto[0].int64 - t.cancelamento[0].int64,
              t.VendaLiquida().int64);
    EXPECT_EQ(t.troco.int64, 200000 - 138300);
}

// One sale of 80,00 is paid as 50,00 and 30,00 on the same form. The voucher for the second
// payment is issued first, so payments must be matched by amount and not by position.
TEST(ImpressoraFiscal, VinculadosDeDuasParcelasDaMesmaFormaEmQualquerOrdem) {
    Impressora imp;
    ASSERT_EQ(imp.Abre(), 0u);
    ASSERT_EQ(imp.Cupom(), 0u);
    ASSERT_EQ(imp.Vende(Item("A", 10000, 800000)), 0u);
    ASSERT_EQ(imp.Fecha({Pagto("Cartao", 500000), Pagto("Cartao", 300000)}), 0u);
    // Opens and closes the voucher within one Run, so a failure in either step drops both, and no
    // open document is left to block the next one.
    auto vinculado = [&](int64_t valor) {
        return imp.Run(20260310, 100300, [valor](ImpressoraFiscal& f, SaidaECF&) {
            REG_VBDRIVER_COMPROVANTE_NAO_FISCAL r{};
            r.Valor.int64 = valor;
            FormatoECF::Copia(r.Totalizador, sizeof r.Totalizador, "Cartao");
            uint32_t erro = f.AbrirVinculado(r, "");
            return erro ? erro : f.FecharVinculado("");
        });
    };
    EXPECT_EQ(vinculado(300000), 0u);
    EXPECT_EQ(vinculado(500000), 0u);
    EXPECT_EQ(imp.e.cdc, 2u);
    // Both payments are covered now.
    EXPECT_EQ(vinculado(100), ErroECF::VinculadoNaoPermitido);
}

// The last coupon is cancelled while only its own vouchers follow it; any
// other document after it refuses the cancellation.
TEST(ImpressoraFiscal, UltimoCupomCanceladoDepoisDoSeuVinculadoMasNaoDeOutroDocumento) {
    // Each pass starts from a new printer; the X reading between voucher and cancellation is the
    // only difference.
    for (const bool leitura : {false, true}) {
        Impressora imp;
        ASSERT_EQ(imp.Abre(), 0u);
        ASSERT_EQ(imp.Cupom(), 0u);
        ASSERT_EQ(imp.Vende(Item("A", 10000, 800000)), 0u);
        ASSERT_EQ(imp.Fecha({Pagto("Cartao", 800000)}), 0u);
        ASSERT_EQ(imp.Run(20260310, 100300,
                          [](ImpressoraFiscal& f, SaidaECF&) {
                              // The amount stays zero here, and the voucher is still expected to
                              // open against the coupon's single Cartao payment.
                              REG_VBDRIVER_COMPROVANTE_NAO_FISCAL r{};
                              FormatoECF::Copia(r.Totalizador, sizeof r.Totalizador, "Cartao");
                              const uint32_t erro = f.AbrirVinculado(r, "");
                              return erro ? erro : f.FecharVinculado("");
                          }),
                  0u);
        if (leitura) {
            ASSERT_EQ(imp.Run(20260310, 100400,
                              [](ImpressoraFiscal& f, SaidaECF&) { return f.LeituraX(); }),
                      0u);
        }
        const uint32_t erro = imp.Run(20260310, 100500, [](ImpressoraFiscal& f, SaidaECF&) {
            return CupomFiscalECF(f).Cancelar(REG_VBDRIVER_CUPOM_FISCAL{});
        });
        EXPECT_EQ(erro, leitura ? ErroECF::CancelamentoNaoPermitido : 0u) << leitura;
        // Checks the stored coupon as well as the error: the flag must be set only when the
        // cancellation was accepted.
        EXPECT_EQ(imp.e.ultimoCupom.cancelado, !leitura) << leitura;
    }
}

}  // namespace
