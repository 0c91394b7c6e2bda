/*
 * Edits a private copy of the coupon's four keys and writes them back only when OK passes every
 * check. Abre loads the copy and the branch, on which the seller check and the price table rules
 * depend, so it must come before the other calls. While the dialog is open, Habilitado, Descricao
 * and SaiCliente work on that copy together with the coupon and the engine's rules. Confirma and
 * Cancela each choose the next activity and close through Fecha.
 */
#include "vbtelas/venda/ModeloParametroVenda.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;

// Every field but the product table gives 'S', so callers pass only the two table fields.
uint8_t TipoTabela(ModeloParametroVenda::Campo campo) {
    return campo == ModeloParametroVenda::CampoTabelaProduto ? 'P' : 'S';
}

// The look-ups' own warnings for a key they cannot take.
int32_t MensagemChaveInvalida(ModeloParametroVenda::Campo campo) {
    switch (campo) {
        case ModeloParametroVenda::CampoVendedor: return 101;
        case ModeloParametroVenda::CampoCliente: return 103;
        default: return 104;
    }
}
}  // namespace

int ModeloParametroVenda::Controle(Campo campo) {
    switch (campo) {
        case CampoVendedor: return IDC_VENDEDOR;
        case CampoCliente: return IDC_CLIENTE;
        case CampoTabelaProduto: return IDC_TABELA_PRODUTO;
        default: return IDC_TABELA_SERVICO;
    }
}

void ModeloParametroVenda::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoParametrosVenda);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    const CQHDadosFilial* filial = m_motor.GetDadosFilial();
    // Without a branch record the number is 0.
    m_filial = filial ? filial->GetPonteiroFilial() : 0;
    const CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    // The order must follow the Campo values, which index this array.
    m_chaves = {cupom.GetPonteiroVendedor(), cupom.GetPonteiroCliente(),
                cupom.GetPonteiroTabelaPrecoProduto(), cupom.GetPonteiroTabelaPrecoServico()};
}

bool ModeloParametroVenda::ChaveValida(Campo campo, uint32_t chave) {
    // 0 is an empty look-up and is accepted in all four, which lets OK clear a key the coupon had.
    if (chave == 0) return true;
    CQHBufferDados* conexoes = m_motor.GetConexoes();
    switch (campo) {
        case CampoVendedor: {
            CQHDadosVendedor vendedor;
            // A negative result means the record was not read, so its branch is looked at only
            // after a successful read.
            return conexoes->LeBufferVendedor(chave, &vendedor) >= 0 &&
                   vendedor.GetPonteiroFilial() == m_filial;
        }
        case CampoCliente: {
            CQHDadosCliente cliente;
            return conexoes->LeBufferCliente(chave, &cliente) >= 0;
        }
        default: {
            CQHDadosTabelaPreco tabela;
            return conexoes->LeBufferTabelaPreco(chave, &tabela, 0) >= 0 &&
                   tabela.GetTipoProdutoServico() == TipoTabela(campo);
        }
    }
}

std::string ModeloParametroVenda::Descricao(Campo campo) {
    const uint32_t chave = m_chaves[campo];
    // Validated again, so a seller of another branch or a table of the wrong kind shows no name
    // even though its record exists.
    if (chave == 0 || !ChaveValida(campo, chave)) return {};
    CQHBufferDados* conexoes = m_motor.GetConexoes();
    switch (campo) {
        case CampoVendedor: {
            CQHDadosVendedor vendedor;
            conexoes->LeBufferVendedor(chave, &vendedor);
            return vendedor.GetNome();
        }
        case CampoCliente: {
            CQHDadosCliente cliente;
            conexoes->LeBufferCliente(chave, &cliente);
            return cliente.GetNome();
        }
        default: {
            CQHDadosTabelaPreco tabela;
            conexoes->LeBufferTabelaPreco(chave, &tabela, 0);
            return tabela.GetNomeTabelaPreco();
        }
    }
}

// Seller and customer are judged by the coupon, not by the look-up: a key just typed stays
// editable until OK stores it.
bool ModeloParametroVenda::Habilitado(Campo campo) {
    const CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    switch (campo) {
        case CampoVendedor: return cupom.GetPonteiroVendedor() == 0;
        case CampoCliente: return cupom.GetPonteiroCliente() == 0;
        default: return HabilitadoTabela(campo, TipoTabela(campo));
    }
}

bool ModeloParametroVenda::HabilitadoTabela(Campo campo, uint8_t tipo) {
    CQHTrataDados& regras = *m_motor.GetTrataDados();
    // With swapping forbidden only an empty look-up may be edited, so choosing table 20 locks the
    // field at once, before OK.
    if (!regras.PermiteTrocarTabelas(m_filial)) return m_chaves[campo] == 0;
    if (regras.PermiteMultiplasTabelasPreco(m_filial)) return true;
    const CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    // With one table per kind, the first item sold fixes it: a product item locks the product
    // table and leaves the service table free.
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i)
        if (cupom.GetRefItem(i).GetTipoProdutoServico() == tipo) return false;
    return true;
}

void ModeloParametroVenda::SaiCliente() {
    const uint32_t cliente = m_chaves[CampoCliente];
    // Leaving the field with the coupon's own customer keeps the tables picked by hand. Any other
    // value, even 0, replaces both: customer 40, with tables 30 and 31, overwrites 20 and 21.
    if (cliente == m_motor.GetDadosCupomFiscal()->GetPonteiroCliente()) return;
    CQHTrataDados& regras = *m_motor.GetTrataDados();
    m_chaves[CampoTabelaProduto] = regras.GetSugestaoTabPreco(m_filial, cliente, 'P');
    m_chaves[CampoTabelaServico] = regras.GetSugestaoTabPreco(m_filial, cliente, 'S');
}

bool ModeloParametroVenda::Confirma() {
    // What the look-ups refuse when their focus leaves, in case it never
    // did; keys the coupon already had were taken before.
    const CQHDadosCupom& atual = *m_motor.GetDadosCupomFiscal();
    // Same order as Campo, so one index compares a look-up with the coupon's key.
    const std::array<uint32_t, kCampos> doCupom = {
        atual.GetPonteiroVendedor(), atual.GetPonteiroCliente(),
        atual.GetPonteiroTabelaPrecoProduto(), atual.GetPonteiroTabelaPrecoServico()};
    for (int c = 0; c < kCampos; ++c) {
        const Campo campo = static_cast<Campo>(c);
        // Fields are tested in Campo order and the first refusal ends the loop, so one message
        // appears and the focus goes to that field. Seller 6 of another branch gives 101 whatever
        // the later fields hold.
        if (m_chaves[campo] != doCupom[campo] && !ChaveValida(campo, m_chaves[campo])) {
            MostraMensagem(static_cast<wxWindow*>(m_janela), MensagemChaveInvalida(campo),
                           MB_OK | MB_ICONWARNING);
            m_focoRecusa = campo;
            return false;
        }
    }
    const uint32_t cliente = m_chaves[CampoCliente];
    if (cliente != 0) {
        CQHDadosCliente registro;
        if (m_motor.GetConexoes()->LeBufferCliente(cliente, &registro) >= 0) {
            // Block and credit are tested even when the customer is the one the coupon already
            // had.
            if (registro.GetVendaBloqueada()) {
                MostraMensagem(static_cast<wxWindow*>(m_janela), 600, MB_OK | MB_ICONWARNING);
                m_focoRecusa = CampoCliente;
                return false;
            }
            // The engine shows its own message.
            if (!m_motor.VerificaLimiteCredito(cliente, true)) {
                m_focoRecusa = CampoCliente;
                return false;
            }
        }
    }
    // Written only after the last refusal point, so a refused OK leaves the coupon as it was.
    CQHDadosCupom& cupom = *m_motor.GetDadosCupomFiscal();
    cupom.SetPonteiroVendedor(m_chaves[CampoVendedor]);
    cupom.SetPonteiroCliente(cliente);
    cupom.SetPonteiroTabelaPrecoProduto(m_chaves[CampoTabelaProduto]);
    cupom.SetPonteiroTabelaPrecoServico(m_chaves[CampoTabelaServico]);
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloParametroVenda::Cancela() {
    // Unlike OK, which leaves no next activity, cancelling asks for the control panel again.
    m_motor.SetProximaAtividade(C::AtividadePainelControle);
    Fecha();
}

void ModeloParametroVenda::Fecha() {
    // Keeps a second close from popping a window this dialog did not push.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
