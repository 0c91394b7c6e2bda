#include "test/support/dia_fiscal/PassosRegistros.h"

#include <cstdio>
#include <initializer_list>

#include <sqlite3.h>

#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmoFiscal.h"
#include "test/support/dia_fiscal/MotorDia.h"
#include "test/support/dia_fiscal/PassosServidor.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace passos_registros {

namespace {

using C = CQHControleEmissaoCupomFiscal;

constexpr int64_t kUm = 10000;
constexpr uint32_t kFilial = 1;
constexpr uint32_t kEmissor = 1;

struct ItemManual {
    const char* codigo;
    int64_t quantidade;
};

bool Falha(std::string* erro, const std::string& texto) {
    *erro = texto;
    return false;
}

// A manual sale typed in for a paper note (number numero, day data): the
// engine without a printer on the server's data takes the items and the
// cash payment as the manual-sale screens do; the finished coupon is stored
// through the facade, cancelled when the note was (a second store of the
// record would append a copy: see VendaManualCancelada).
bool CupomManual(Dia& dia, uint8_t origem, uint32_t data, uint32_t numero,
                 std::initializer_list<ItemManual> itens, int64_t total, bool cancelado,
                 std::string* erro) {
    if (data == 0) return Falha(erro, "the period's day has no date yet");
    CMotorDia m;
    if (!m.IniciaSemImpressora(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao, erro)) return false;
    C& motor = m.Motor();
    CQHDadosMestreFilial filial;
    if (motor.GetConexoes()->LeBufferMestreFilial(kFilial, &filial, 0) < 0)
        return Falha(erro, m.Erro("the branch's master record was not read"));
    CQHDadosCupom& cupom = *motor.GetDadosCupomFiscal();
    cupom.SetPonteiroFilial(kFilial);
    // The printer the manual sale stands in for: the demo's only one.
    cupom.SetPonteiroEmissorECF(kEmissor);
    cupom.SetTipoOrigem(origem);
    cupom.SetNumeroCOO(numero);
    cupom.SetDataEmissao(data);
    cupom.SetDataMovimentacao(data);
    cupom.SetHoraEmissao(160000);
    cupom.SetPonteiroTabelaPrecoProduto(filial.GetPonteiroTabPrecoProduto());
    cupom.SetPonteiroTabelaPrecoServico(filial.GetPonteiroTabPrecoServico());
    for (const ItemManual& i : itens) {
        if (!m.Vende(i.codigo, i.quantidade, erro)) return false;
    }
    // The payment screen applies a default condition when the coupon has none.
    CQHDadosCondicaoPagto condicao;
    if (motor.GetConexoes()->ExisteCondicaoPagto("001", &condicao, 1) < 0 ||
        !motor.GetTrataDados()->AlterarCondicaoPagamento(&cupom,
                                                         condicao.GetPonteiroCondicaoPagto())) {
        return Falha(erro, m.Erro("the cash condition was not taken"));
    }
    if (!m.Paga("01", -1, erro)) return false;
    const int64_t valor = cupom.GetVlrTotalAPagar().int64 / 100;
    if (valor != total) {
        return Falha(erro, "the manual sale's total is " + std::to_string(valor) +
                               " centavos, not " + std::to_string(total));
    }
    // The closing without a printer ends at the vouchers step.
    if (!motor.FinalizarPagamento(false) ||
        motor.GetOperacaoExecutada() != C::OperacaoComprovantesEmitidos) {
        return Falha(erro, m.Erro("the manual sale's payment did not finish"));
    }
    CQHDadosCupom gravado = cupom;
    gravado.SetPonteiroUsuario(dia.caixa);
    gravado.SetSituacao(cancelado ? CQHDadosCupom::kSituacaoCancelado
                                  : CQHDadosCupom::kSituacaoEmitido);
    if (motor.GetConexoes()->GravaCupomFiscal(&gravado) < 0)
        return Falha(erro, m.Erro("the manual sale was not stored"));
    return true;
}

}  // namespace

// Note 501 of the second day at the manual-sale screen: two rice and beans.
bool VendaManual(Dia& dia, std::string* erro) {
    return CupomManual(dia, CQHDadosCupom::kOrigemTelaRVM, dia.datas[1], 501,
                       {{"P0001", 2 * kUm}, {"P0007", kUm}}, 1215, false, erro);
}

// Note 502 of the second day, sugar, a cancelled note recorded as such (the
// same record stored a second time, cancelled, through the remote facade
// was appended as a second record).
bool VendaManualCancelada(Dia& dia, std::string* erro) {
    return CupomManual(dia, CQHDadosCupom::kOrigemTelaRVM, dia.datas[1], 502, {{"P0013", kUm}}, 300,
                       true, erro);
}

// Note 601 of the third day at the coupon screen: sugar and rice.
bool VendaManualTelaCupom(Dia& dia, std::string* erro) {
    return CupomManual(dia, CQHDadosCupom::kOrigemTelaCupom, dia.datas[2], 601,
                       {{"P0013", kUm}, {"P0001", kUm}}, 665, false, erro);
}

// Note 701 of the second day, a stand-alone invoice typed in at the manual
// screens: rice and beans. The tax files that route coupons by origin leave
// it out.
bool VendaNotaAvulsa(Dia& dia, std::string* erro) {
    return CupomManual(dia, CQHDadosCupom::kOrigemNFAvulsa, dia.datas[1], 701,
                       {{"P0001", kUm}, {"P0007", kUm}}, 850, false, erro);
}

// The server's stock of the branch at the period's end: each Z re-bases it
// on the ERP's balance, so it holds the ERP's balance less the open third
// day's sales (the ERP stand-in does not post integrated coupons to its
// stock).
bool LeEstoqueFinal(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
            filtro.PonteiroFilial = kFilial;
            T_Lista<CQHDadosSaldoEstoque> saldos;
            if (f.BuscaSaldoEstoque(filtro, &saldos) < 0)
                return Falha(erro, "the server's stock was not read");
            dia.estoque.clear();
            for (int i = 0; i < saldos.GetQuantidade(); ++i) {
                const CQHDadosSaldoEstoque& s = saldos.GetRef(i);
                // The balance kept and what the server's sales took off it.
                if (s.GetPonteiroVelmoProduto() != 0)
                    dia.estoque.emplace_back(
                        s.GetPonteiroVelmoProduto(),
                        s.GetQuantidadeAtual().int64 - s.GetQuantidadeBaixada().int64);
            }
            return !dia.estoque.empty() || Falha(erro, "the server holds no stock");
        },
        erro);
}

// The ERP's stock count of the period's last day: each product without
// grades at the quantity the server holds, at its latest unit cost.
bool GravaEstoqueFinal(Dia& dia, std::string* erro) {
    if (dia.datas[2] == 0) return Falha(erro, "the period's last day has no date");
    velmo_erp::Base base;
    if (base.Abre(dia.pasta + "/erp/velmo.db") != velmo_erp::ERRO_NENHUM ||
        base.Inicia() != velmo_erp::ERRO_NENHUM) {
        return Falha(erro, "the ERP's base did not open");
    }
    char data[16];
    std::snprintf(data, sizeof data, "%04u-%02u-%02u", dia.datas[2] / 10000,
                  dia.datas[2] / 100 % 100, dia.datas[2] % 100);
    for (const auto& [produto, quantidade] : dia.estoque) {
        velmo_erp::Comando c(
            base.Db(),
            "INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade, custo_unitario) "
            "SELECT s.filial_id, s.produto_id, ?1, ?2, s.custo_unitario FROM saldos_estoque s "
            "WHERE s.filial_id = ?3 AND s.produto_id = ?4 AND s.item1 = 0 AND s.item2 = 0 "
            "AND s.item3 = 0 AND NOT EXISTS (SELECT 1 FROM saldos_estoque g WHERE "
            "g.produto_id = s.produto_id AND (g.item1 <> 0 OR g.item2 <> 0 OR g.item3 <> 0)) "
            "ORDER BY s.data DESC LIMIT 1");
        c.Liga(1, data).Liga(2, quantidade).Liga(3, int64_t{kFilial}).Liga(4, int64_t{produto});
        if (!c.Executa()) return Falha(erro, "the stock count was not written");
    }
    return base.Confirma() == velmo_erp::ERRO_NENHUM || Falha(erro, "the stock count was not kept");
}

// The ERP's five demo invoices on the first and on the last day of the period.
namespace {

// Card bills on the day's invoices numbered from primeiro: the model "4"
// goods invoice by the first administrator's credit form, the service
// invoice by the second's debit form, and the cancelled invoice by credit
// (which the card totals leave out).
bool FaturasCartao(sqlite3* db, int primeiro) {
    const struct {
        int deslocamento;
        int forma;
        int64_t valor;  // ten-thousandths
    } faturas[] = {{2, 3, 50000}, {4, 4, 500000}, {3, 3, 100000}};
    for (const auto& f : faturas) {
        velmo_erp::Comando c(db,
                             "INSERT INTO nota_faturas (nota_id, ordem, vencimento, forma_id, "
                             "valor) SELECT id, 9, data_emissao, ?, ? FROM notas_fiscais "
                             "WHERE numero = ?");
        c.Liga(1, static_cast<int64_t>(f.forma))
            .Liga(2, f.valor)
            .Liga(3, static_cast<int64_t>(primeiro + f.deslocamento));
        if (!c.Executa() || sqlite3_changes(db) != 1) return false;
    }
    return true;
}

}  // namespace

bool NotasPeriodo(Dia& dia, std::string* erro) {
    velmo_erp::Base base;
    if (base.Abre(dia.pasta + "/erp/velmo.db") != velmo_erp::ERRO_NENHUM ||
        base.Inicia() != velmo_erp::ERRO_NENHUM) {
        return Falha(erro, "the ERP's base did not open");
    }
    const struct {
        uint32_t data;
        int numero;
    } dias[] = {{dia.datas[0], 1101}, {dia.datas[2], 1301}};
    for (const auto& d : dias) {
        char data[16];
        std::snprintf(data, sizeof data, "%04u-%02u-%02u", d.data / 10000, d.data / 100 % 100,
                      d.data % 100);
        if (d.data == 0 || !velmo_erp::PreencheNotasDemo(base.Db(), data, d.numero) ||
            !FaturasCartao(base.Db(), d.numero)) {
            return Falha(erro, std::string("the invoices of ") + data + " were not written");
        }
    }
    return base.Confirma() == velmo_erp::ERRO_NENHUM || Falha(erro, "the invoices were not kept");
}

}  // namespace passos_registros
