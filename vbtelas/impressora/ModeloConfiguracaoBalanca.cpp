/*
 * Carries the scale's serial settings between the dialog's values and the scale library's record,
 * and tries the scale with one reading. GravaDados builds a record from the screen, checks it and
 * only then stores it; BuscaDados goes the other way, and Testa works from the stored record
 * alone. The three share only the m_conexao factory and ask it for a connection on each call. A
 * failed load yields the empty selections without a message.
 */
#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbtelas/kit/RotinasTela.h"

using M = ModeloConfiguracaoBalanca;

namespace {
void Aviso(void* dono, int32_t numero) {
    MostraMensagem(static_cast<wxWindow*>(dono), numero, MB_OK | MB_ICONWARNING);
}
}  // namespace

M::Tela M::BuscaDados() {
    Tela t;
    REG_VBPESAGEM_CONFIGURACOES r{};
    if (!m_conexao()->GetConfiguracoes(&r)) return t;
    t.modelo = r.Modelo;
    t.porta = r.Porta;
    t.bitsPorSegundo = r.BitsPorSegundo;
    t.bitsDeDados = static_cast<uint16_t>(r.BitsDeDados);
    t.paridade = r.Paridade;
    t.bitsDeParada = r.BitsDeParada;
    t.timeout = static_cast<uint16_t>(r.Timeout);
    return t;
}

REG_VBPESAGEM_CONFIGURACOES M::MontaRegistro(const Tela& t) {
    REG_VBPESAGEM_CONFIGURACOES r{};
    r.Modelo = static_cast<uint32_t>(t.modelo);
    r.Porta = static_cast<uint8_t>(t.porta);
    r.BitsPorSegundo = static_cast<uint32_t>(t.bitsPorSegundo);
    r.BitsDeDados = static_cast<int16_t>(t.bitsDeDados);
    // The low 16 bits: the empty item (65535 read unsigned) stays -1.
    r.Paridade = static_cast<int16_t>(t.paridade);
    r.BitsDeParada = static_cast<int16_t>(t.bitsDeParada);
    r.Timeout = static_cast<int16_t>(t.timeout);
    // Testa accepts only EmUso equal to 1, so choosing no model is what switches the scale off.
    r.EmUso = r.Modelo != 0 ? 1 : 0;
    return r;
}

int32_t M::Valida(const REG_VBPESAGEM_CONFIGURACOES& r) {
    if (r.Modelo == 0) return 0;  // the scale is not in use
    if (r.Porta == 0) return 646;
    if (r.BitsPorSegundo == 0) return 647;
    if (r.BitsDeDados == 0) return 648;
    // Parity and stop bits fail only below 0, because 0 is a real list choice for both.
    if (r.Paridade < 0) return 649;
    if (r.BitsDeParada < 0) return 650;
    if (r.Timeout == 0) return 651;
    return 0;
}

bool M::GravaDados(const Tela& tela, void* dono) {
    const REG_VBPESAGEM_CONFIGURACOES r = MontaRegistro(tela);
    if (const int32_t erro = Valida(r)) {
        Aviso(dono, erro);
        return false;
    }
    // A refused store must not look stored.
    if (!m_conexao()->SetConfiguracoes(&r)) {
        Aviso(dono, 18);
        return false;
    }
    return true;
}

bool M::Testa(void* dono) {
    PtrConexaoBalanca c = m_conexao();
    REG_VBPESAGEM_CONFIGURACOES r{};
    if (!c->GetConfiguracoes(&r) || r.EmUso != 1) {
        Aviso(dono, 652);
        return false;
    }
    if (!c->InstanciaBalanca()) {
        Aviso(dono, 653);
        return false;
    }
    REG_VBPESAGEM_LEITURA leitura{};
    const bool lido = c->FazLeitura(&leitura);
    // Released before the result is examined, so a failed reading also lets go of the scale.
    c->LiberaBalanca();
    if (!lido) {
        Aviso(dono, 654);
        return false;
    }
    // A currency value counts ten-thousandths: 12500 is shown as "1,2500".
    MostraMensagemTexto(TIPO_MENSAGEM_INFORMACAO, FormataValorCasas(4, leitura.Valor),
                        static_cast<wxWindow*>(dono));
    return true;
}
