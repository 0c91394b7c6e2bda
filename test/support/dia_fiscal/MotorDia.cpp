/*
 * Drives the coupon engine through a sale: start, items, discount, payments, closing, reload.
 * Inicia or IniciaSemImpressora comes first and binds the engine to the fake screen; the other
 * methods then work on the engine's one current coupon, so items, payments and Fecha build on what
 * earlier calls left there. Steps that can reach the card manager run through ComGerenciadorTEF,
 * which swaps the process clock for their duration. A step that fails returns false and leaves a
 * text in erro, mostly built by Erro from the engine's last error and the screen's and presenter's
 * records.
 */
#include "test/support/dia_fiscal/MotorDia.h"

#include <sys/stat.h>

#include "plataforma/Relogio.h"
#include "simuladores/tef/GerenciadorTEF.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"

// The system's clock, but a wait of the engine is one step of the card
// manager and no real time: the ticks move on by the wait.
class CMotorDia::RelogioTEF : public Relogio {
public:
    RelogioTEF(Relogio& sistema, GerenciadorTEF& gerenciador)
        : m_sistema(sistema), m_gerenciador(gerenciador) {}
    // Waits of 200 and 300 ms put the ticks 500 ahead of the system's, so a timeout measured in
    // ticks still runs out although nothing slept.
    uint32_t Ticks() override { return m_sistema.Ticks() + m_avanco; }
    // Each wait gives the manager exactly one Processa, whatever its length; the engine has to
    // keep waiting for the manager to go on.
    void Dorme(uint32_t ms) override {
        m_avanco += ms;
        m_gerenciador.Processa();
    }
    // The date and time do not follow the skipped waits; only the tick count does.
    DataHora Agora() override { return m_sistema.Agora(); }

private:
    // Neither reference is owned: the clock and the manager must outlive this object, which lives
    // for one ComGerenciadorTEF call.
    Relogio& m_sistema;
    GerenciadorTEF& m_gerenciador;
    uint32_t m_avanco = 0;
};

CMotorDia::CMotorDia() : m_motor(std::make_unique<CQHControleEmissaoCupomFiscal>()) {}

// The engine is detached from the screen and destroyed by hand because members die in reverse
// order of declaration, which would take the card manager away before the engine.
CMotorDia::~CMotorDia() {
    m_motor->SetTela(nullptr);
    m_motor.reset();
}

bool CMotorDia::Inicia(const std::string& empresa, uint32_t usuario, int32_t sessao,
                       const std::string& pastaTEF, std::string* erro) {
    // The card manager's exchange folders in the till's settings, as its
    // --configura writes them.
    ConfiguracaoTEF tef{pastaTEF + "/Req", pastaTEF + "/Resp", pastaTEF + "/estado"};
    ::mkdir(pastaTEF.c_str(), 0700);
    ::mkdir(tef.requisicao.c_str(), 0700);
    ::mkdir(tef.resposta.c_str(), 0700);
    // The same two paths go to the settings and, through tef, to the manager, so both sides meet
    // in the same folders. They are written before the engine starts.
    CQHAcessoRegistry registro;
    if (!registro.SetDiretorioTEFPayGoRequisicao(tef.requisicao) ||
        !registro.SetDiretorioTEFPayGoResposta(tef.resposta)) {
        *erro = "cannot write the card manager's folders";
        return false;
    }
    m_gerenciador = std::make_unique<GerenciadorTEF>(tef);
    if (!m_gerenciador->Inicia()) {
        *erro = "the card manager stand-in did not start";
        return false;
    }
    m_motor->SetTela(&m_tela);
    m_motor->SetBaseLocal(true);
    // Only a negative result is a failure; zero and positive values go on.
    if (const long r = m_motor->Inicializa(empresa, usuario, sessao); r < 0) {
        *erro = Erro("the engine did not start");
        return false;
    }
    // Set before the load, and read again by Paga to tell a till with a printer from a manual
    // sale.
    m_motor->SetConectadoEquipamentoECF(true);
    if (!m_motor->CarregarDadosInicializacao()) {
        *erro = Erro("the engine did not load");
        return false;
    }
    return true;
}

// No card manager is created here and the startup load is not called. ComGerenciadorTEF needs the
// manager, so card forms and Fecha belong to an engine started with Inicia.
bool CMotorDia::IniciaSemImpressora(const std::string& empresa, uint32_t usuario, int32_t sessao,
                                    std::string* erro) {
    m_motor->SetTela(&m_tela);
    m_motor->SetBaseLocal(false);
    if (const long r = m_motor->Inicializa(empresa, usuario, sessao); r < 0) {
        *erro = Erro("the engine did not start on the server's data");
        return false;
    }
    m_motor->SetConectadoEquipamentoECF(false);
    return true;
}

// Gives, for example, "the engine did not start: error 12 (screen error 5)". The screen and box
// lists are not cleared here, so their last entries may come from an earlier step.
std::string CMotorDia::Erro(const std::string& oque) {
    const CQHDadosErro& e = *m_motor->GetConexoes()->GetUltimoErro();
    std::string texto = oque + ": error " + std::to_string(e.GetCodigoErro());
    if (!e.GetMensagemErro().empty()) texto += " " + e.GetMensagemErro();
    if (!m_tela.erros.empty())
        texto += " (screen error " + std::to_string(m_tela.erros.back()) + ")";
    if (!m_tela.chamadas.empty()) texto += " (last screen call: " + m_tela.chamadas.back() + ")";
    if (!m_apresentador.caixas.empty())
        texto += " (last box: " + std::to_string(m_apresentador.caixas.back().numero) + ")";
    return texto;
}

// A hit counts only with a non-zero key and exactly the code asked for; anything else falls
// through to the services.
bool CMotorDia::Procura(const char* codigo, CQHDadosProdutoServico* produto) {
    // 'P': by the product's own code.
    if (m_motor->GetConexoes()->ExisteProdutoServico('P', codigo, produto, 1) >= 0 &&
        produto->GetPonteiroProdutoServicoChave() != 0 &&
        produto->GetCodigoProdutoServicoVelmo() == codigo) {
        return true;
    }
    // A service among the services, by its ERP code: the code lookup does
    // not find the demo's services.
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.TipoProdutoServico = 'S';
    // The whole list of services is fetched and compared here by code; the first match is copied
    // out.
    T_Lista<CQHDadosProdutoServico> servicos;
    if (m_motor->GetConexoes()->BuscaProdutoServico(filtro, &servicos, 1) < 0) return false;
    for (int s = 0; s < servicos.GetQuantidade(); ++s) {
        if (servicos.GetRef(s).GetCodigoProdutoServicoVelmo() == codigo) {
            *produto = servicos.GetRef(s);
            return true;
        }
    }
    return false;
}

bool CMotorDia::Vende(const char* codigo, int64_t quantidade, std::string* erro) {
    CQHDadosProdutoServico produto;
    if (!Procura(codigo, &produto)) {
        *erro = Erro(std::string("product ") + codigo + " not found");
        return false;
    }
    const bool servico = produto.GetTipoProdutoServico() == 'S';
    CQHDadosCupom& cupom = *m_motor->GetDadosCupomFiscal();
    // The kind of item picks the price table: the coupon's own first, and the branch's master
    // record only when the coupon names none.
    uint32_t tabela =
        servico ? cupom.GetPonteiroTabelaPrecoServico() : cupom.GetPonteiroTabelaPrecoProduto();
    if (tabela == 0 && m_motor->GetDadosMestreFilial()) {
        tabela = servico ? m_motor->GetDadosMestreFilial()->GetPonteiroTabPrecoServico()
                         : m_motor->GetDadosMestreFilial()->GetPonteiroTabPrecoProduto();
    }
    // Without a printer, the branch the coupon names.
    const uint32_t filial = m_motor->GetDadosEmissorECF()
                                ? m_motor->GetDadosEmissorECF()->GetPonteiroFilial()
                                : cupom.GetPonteiroFilial();
    CQHDadosTabelaPrecoValor preco;
    CQHDadosCupomItem item;
    item.SetPonteiroProdutoServicoChave(produto.GetPonteiroProdutoServicoChave());
    item.SetTipoProdutoServico(servico ? 'S' : 'P');
    // Already in the scale of CURRENCY, so it is not multiplied: 25000 is 2.5 units.
    item.SetQuantidade(CyDe(quantidade));
    item.SetVlrUnitario(m_motor->GetTrataDados()->GetPrecoUnitarioVenda(
        filial, produto.GetPonteiroProdutoServicoChave(), tabela, &preco));
    item.SetTipoDescontoDigitado(CQHDadosCupom::kDescontoValor);
    if (!m_motor->VenderItem(&item, false)) {
        *erro = Erro(std::string("product ") + codigo + " not sold");
        return false;
    }
    return true;
}

bool CMotorDia::DescontoCupom(int64_t centavos, std::string* erro) {
    CQHDadosCupom* cupom = m_motor->GetDadosCupomFiscal();
    // The first payment's condition is applied again below, so there must be at least one payment
    // line.
    if (cupom->GetQuantidadePagamento() == 0) {
        *erro = "no payment plan to discount";
        return false;
    }
    cupom->SetDescontoAutorizado(0);
    // Centavos to ten-thousandths: 500 centavos become 50000, which is 5.00.
    cupom->SetDescontoEspecialDigitado(CyDe(centavos * 100));
    cupom->SetTipoDescontoDigitado(CQHDadosCupom::kDescontoValor);
    if (!m_motor->GetTrataDados()->AlterarCondicaoPagamento(
            cupom, cupom->GetRefPagamento(0).GetPonteiroCondicaoPagamento())) {
        *erro = Erro("the coupon discount was refused");
        return false;
    }
    return true;
}

// A failed lookup and a form without a position both give 0.
uint32_t CMotorDia::Forma(const char* codigoForma) {
    CQHDadosFormaPagto forma;
    if (m_motor->GetConexoes()->ExisteFormaPagto(codigoForma, &forma) < 0) return 0;
    return forma.GetPonteiroFormaPagto();
}

bool CMotorDia::Paga(const char* codigoForma, int64_t centavos, std::string* erro) {
    CQHDadosFormaPagto forma;
    if (m_motor->GetConexoes()->ExisteFormaPagto(codigoForma, &forma) < 0 ||
        forma.GetPonteiroFormaPagto() == 0) {
        *erro = Erro(std::string("payment form ") + codigoForma + " not found");
        return false;
    }
    CQHDadosCupomFormaPagamento linha;
    // The suggestion fills the line, amount included; the form and the amount are set after it so
    // that they prevail.
    m_motor->GetTrataDados()->SugerirFormaPagamento(
        m_motor->GetDadosCupomFiscal(), forma.GetPonteiroFormaPagto(), 0, &linha, false);
    linha.SetPonteiroFormaPagamento(forma.GetPonteiroFormaPagto());
    // A negative value keeps the suggested amount, while 0 is taken as a real amount of zero.
    if (centavos >= 0) linha.SetVlrPago(CyDe(centavos * 100));
    // Payment type 4 is handled as a card: the line is flagged for the TEF module and the payment
    // runs with the manager stepping.
    const bool cartao = forma.GetTipoPagamento() == 4;
    if (cartao) linha.SetFlagModuloTef(1);
    // Without a printer as the manual-sale payment does: a first instalment
    // due before today is accepted.
    const bool semImpressora = !m_motor->GetConectadoEquipamentoECF();
    auto paga = [&] { return m_motor->EfetivarFormaPagamento(0, linha, false, semImpressora); };
    if (!(cartao ? ComGerenciadorTEF(paga) : paga())) {
        *erro = Erro(std::string("payment form ") + codigoForma + " refused");
        return false;
    }
    return true;
}

bool CMotorDia::Fecha(int64_t totalCentavos, std::string* erro) {
    // The fixture's amounts are fixed: a change in the engine's sums shows
    // here, not in the tests that read the day.
    const int64_t total = m_motor->GetDadosCupomFiscal()->GetVlrTotalAPagar().int64 / 100;
    // The total was cut to whole centavos: 123456 ten-thousandths compare as 1234. On a difference
    // nothing has been finished yet and the coupon stays open.
    if (total != totalCentavos) {
        *erro = "the coupon's total is " + std::to_string(total) + " centavos, not " +
                std::to_string(totalCentavos);
        return false;
    }
    // Runs under the manager's clock whatever the payment forms were, cash included.
    if (!ComGerenciadorTEF([&] { return m_motor->FinalizarPagamento(false); })) {
        *erro = Erro("the payment did not finish");
        return false;
    }
    // As the closing screen, then the sale screen ready for the next one.
    m_motor->SetOperacaoExecutada(CQHControleEmissaoCupomFiscal::OperacaoFinalizacao);
    if (!m_motor->FinalizaCupomFiscal()) {
        *erro = Erro("the coupon was not stored");
        return false;
    }
    // The coupon is already stored at this point; a false from here means only that the engine did
    // not get ready for the next one.
    return Recarrega(erro);
}

bool CMotorDia::Recarrega(std::string* erro) {
    if (!m_motor->CarregarDadosInicializacao()) {
        *erro = Erro("the engine did not load again");
        return false;
    }
    return true;
}

// Needs the manager made by Inicia. The clock is a local object, so the previous one must be back
// in force before returning, also when acao gives false. Each call starts with no advance, so
// ticks gained in one action do not carry over to the next.
bool CMotorDia::ComGerenciadorTEF(const std::function<bool()>& acao) {
    Relogio& sistema = Relogio::Atual();
    RelogioTEF relogio(sistema, *m_gerenciador);
    Relogio::Define(&relogio);
    const bool ok = acao();
    // The clock in force before: the period's later days run on their own.
    Relogio::Define(&sistema);
    return ok;
}
