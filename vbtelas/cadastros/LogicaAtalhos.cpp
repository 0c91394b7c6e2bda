/*
 * Edits a screen's shortcut rows in place through m_lista, which comes from m_regras. Carrega
 * comes first, then SelecionaTela fetches the rows, SelecionaLinha copies one into m_captura, and
 * CapturaTecla changes that copy; only Alterar carries it back into the row. Gravar then writes
 * the table, so until that call the edits live in memory only. LimpaCampos also drops the selected
 * row, which is why several methods set m_linha again after it.
 */
#include "vbtelas/cadastros/LogicaAtalhos.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

using L = LogicaAtalhos;

L::Captura L::CapturaTecla(const TeclaNavegacao& tecla, CQHDadosAtalho* atalho) {
    // A key release leaves the record untouched, so letting go of a key can't undo what its press
    // captured.
    if (!tecla.teclaPressionada) return Captura::Navegacao;
    const uint32_t vk = tecla.tecla;
    const bool tomada = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') ||
                        (vk >= 0x60 && vk <= 0x69) || (vk >= VK_F1 && vk <= VK_F12);
    if (tomada) {
        uint8_t modificador = 0;
        if (tecla.shift) modificador |= kShift;
        if (tecla.alt) modificador |= kAlt;
        if (tecla.ctrl) modificador |= kCtrl;
        atalho->SetModificador(modificador);
        // Keypad codes lie 48 above the digit codes: keypad 3 is 0x63 (99), stored as 51, which is
        // '3'.
        atalho->SetTecla(static_cast<uint8_t>(vk >= 0x60 && vk <= 0x69 ? vk - 48 : vk));
        return Captura::Capturada;
    }
    if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_PRIOR || vk == VK_NEXT) {
        return Captura::Navegacao;
    }
    atalho->Limpar();
    return Captura::Limpa;
}

long L::Carrega(CQHBufferDados* conexoes) {
    m_regras.SetConexoes(conexoes);
    return m_regras.CarregarTabelaAtalhos();
}

void L::SelecionaTela(uint32_t tela) {
    m_tela = tela;
    m_lista = tela == 0 ? nullptr : m_regras.GetAtalhosTela(tela);
    if (m_lista) {
        for (int i = 0; i < m_lista->GetQuantidade(); ++i) {
            // Key 0 marks a row without a shortcut, so a removed row gets its default back when
            // its screen is selected again.
            if (m_lista->GetRef(i).GetTecla() == 0) {
                CQHRotinasAuxiliares::RestaurarAtalho(&m_lista->GetRef(i));
            }
        }
    }
    LimpaCampos();
}

void L::SelecionaLinha(int linha) {
    if (!m_lista || linha < 0 || linha >= m_lista->GetQuantidade()) {
        LimpaCampos();
        return;
    }
    m_linha = linha;
    m_captura = m_lista->GetRef(linha);
    mostraAtalho = m_captura.GetMostraAtalho() != 0;
}

std::string L::TextoCaptura() { return CQHRotinasAuxiliares::AtalhoToString(&m_captura); }

uint32_t L::Alterar() {
    uint32_t aviso = 0;
    if (m_lista && m_linha >= 0) {
        const uint8_t tecla = m_captura.GetTecla();
        const uint8_t modificador = m_captura.GetModificador();
        int usada = -1;
        for (int i = 0; i < m_lista->GetQuantidade(); ++i) {
            const CQHDadosAtalho& outro = m_lista->GetRef(i);
            // Key and modifiers must both match, and the row's own entry is skipped, so altering
            // only the check box is accepted.
            if (i != m_linha && outro.GetTecla() == tecla &&
                outro.GetModificador() == modificador) {
                usada = i;
                break;
            }
        }
        // Tested before the duplicate: two removed rows both hold key 0, and an empty capture must
        // be reported as invalid, not as used.
        if (tecla == 0 || tecla == VK_F1) {
            aviso = kTeclaInvalida;
        } else if (usada >= 0) {
            aviso = kTeclaUsada;
            LimpaCampos();
            // Set after LimpaCampos, which resets it to -1. The capture stays empty although a row
            // is selected.
            m_linha = usada;
            return aviso;
        } else {
            CQHDadosAtalho& linha = m_lista->GetRef(m_linha);
            linha.SetTecla(tecla);
            linha.SetModificador(modificador);
            linha.SetMostraAtalho(mostraAtalho ? 1 : 0);
        }
    }
    const int linha = m_linha;
    LimpaCampos();
    m_linha = linha;
    return aviso;
}

void L::Remover() {
    if (m_lista && m_linha >= 0) {
        CQHDadosAtalho& linha = m_lista->GetRef(m_linha);
        linha.SetTecla(0);
        linha.SetModificador(0);
        linha.SetMostraAtalho(0);
    }
    const int linha = m_linha;
    LimpaCampos();
    m_linha = linha;
}

void L::Restaurar() {
    if (!m_lista) return;
    for (int i = 0; i < m_lista->GetQuantidade(); ++i) {
        CQHRotinasAuxiliares::RestaurarAtalho(&m_lista->GetRef(i));
    }
    LimpaCampos();
}

L::ResultadoGravacao L::Gravar() {
    ResultadoGravacao r;
    const long status = m_regras.GravarTabelaAtalhos();
    if (status >= 0) {
        r.gravou = true;
        m_lista = nullptr;
        SelecionaTela(m_tela);
        return r;
    }
    const CQHDadosErro* erro = m_regras.GetConexoes()->GetUltimoErro();
    r.texto = erro->GetMensagemErro();
    // A text from the error wins and leaves the number 0. Without one, the error's own code is
    // used if it is not 0 and its type is not kErro; otherwise kNaoGravou.
    r.mensagem = r.texto.empty()
                     ? (erro->GetCodigoErro() != 0 && erro->GetTipoErro() != CQHDadosErro::kErro
                            ? erro->GetCodigoErro()
                            : kNaoGravou)
                     : 0;
    return r;
}

void L::LimpaCampos() {
    m_captura.Limpar();
    mostraAtalho = false;
    m_linha = -1;
}
