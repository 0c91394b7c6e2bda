/*
 * Puts the question about unsaved changes in front of the base dispatcher and finishes a save in
 * one call. A notice enters TrataNotificacao, which may stop it through ConfirmaAbandono;
 * otherwise it goes on to TDoc. EnviaRegistros runs GravaRegistro and passes a duplicate of the
 * holder to FinalizaNotificacao, and GuardaRegistro then updates the registry's keys and cache.
 * The holder's m_referencia and m_atual drive both parts: their difference is a change, and a
 * reference key of 0 marks a new record.
 */
#pragma once
// CQHZVFCDocumentSemThreadTempl<TDoc, TRegistro, TDados>: the document of a
// program that lists module records beside a form. No worker: the keys of
// the whole list live in the registry (TRegistro, a CQHZVRegistroClasse over
// TDados), the records are read in blocks on demand, a changed record is
// not abandoned without asking (185), and the save is synchronous.

#include <cstdint>
#include <memory>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCDadosClasseTempl.h"
#include "framework/QHZVFCView.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/QHZVStatusBar.h"

// What GravaRegistro answers: negative result a failure; the server code,
// when there is one, goes with the notice.
struct ResultadoGravacao {
    int32_t resultado = 0;
    uint32_t numeroErro = 0;
    std::unique_ptr<uint16_t> codigoServidor;
};

template <class TDoc, class TRegistro, class TDados>
class CQHZVFCDocumentSemThreadTempl : public TDoc {
public:
    using Dados = CQHZVFCDadosClasseTempl<TDados>;

    // No holder exists yet, so SetDadosClasse finds no old one and sends no notice during
    // construction.
    CQHZVFCDocumentSemThreadTempl() { SetDadosClasse(std::make_unique<Dados>()); }

    TRegistro& GetRegistro() { return m_registro; }
    // The cast is unchecked: whatever is handed to SetDadosClasse must really be a Dados, although
    // its parameter takes the base type.
    Dados* GetDadosClasse() const { return static_cast<Dados*>(this->GetDadosAtual()); }

    // The program's save of the current record; nothing saved here.
    virtual ResultadoGravacao GravaRegistro(CQHZVFCDados& /*dados*/) { return {}; }

    const void* BuscaRegistro(int32_t posicao) override { return m_registro.GetRegistro(posicao); }

    void GuardaRegistro(CQHZVFCDados* dados) override {
        auto* holder = static_cast<Dados*>(dados);
        if (!holder) return;
        // The reference key decides, not the current one, because a save may just have given a new
        // record its key. Reference 0 and current 500 appends key 500; reference 1 replaces the
        // cached copy and leaves the list's length alone.
        if (m_registro.GetChave(holder->m_referencia) != 0)
            m_registro.SubstituiRegistro(m_registro.GetChave(holder->m_atual), holder->m_atual);
        else
            m_registro.AdicionaRegistro(m_registro.GetChave(holder->m_atual), &holder->m_atual);
    }

    bool ConfirmaAbandono() override {
        if (!this->GetEditando()) return true;
        // The views must first copy their fields into the holders, or text just typed would not be
        // compared. NOTIFICA_COLETA asks nothing in the dispatcher, so this call does not come
        // back here.
        this->TrataNotificacao(nullptr, NOTIFICA_COLETA, nullptr);
        bool alterado = false;
        if (this->GetModoLista()) {
            for (auto& d : this->GetListaRegistros()) alterado = alterado || d->FoiAlterado();
        } else if (this->GetDadosAtual()) {
            alterado = this->GetDadosAtual()->FoiAlterado();
        }
        if (!alterado) return true;
        return MostraMensagem(185, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }

    // Only a view as sender has a row or selection to restore, so loaded and selection notices
    // from elsewhere pass without a question. A refusal returns before TDoc sees the notice.
    void TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) override {
        auto* remetente = dynamic_cast<CQHZVFCView*>(visao);
        if (tipo == NOTIFICA_CARREGADOS && remetente) {
            if (!ConfirmaAbandono()) {
                remetente->SelecionaLinhaAtual();
                return;
            }
            remetente->ReselecionaLinha();
        } else if (tipo == NOTIFICA_SELECAO && remetente) {
            auto* pedido = aviso && aviso->tipo == AVISO_SELECAO ? static_cast<PedidoSelecao*>(aviso)
                                                                  : nullptr;
            if (!ConfirmaAbandono()) {
                remetente->RestauraSelecao();
                if (pedido) pedido->aceito = false;
                return;
            }
            if (this->GetModoLista()) this->GetListaRegistros().clear();
            if (this->GetDadosAtual()) this->GetDadosAtual()->Limpar();
            // Notifica goes straight to the views, the sender included. Sending this through
            // TrataNotificacao would ask about abandoning a second time.
            this->Notifica(nullptr, NOTIFICA_INCLUSAO, nullptr);
            if (pedido) pedido->aceito = true;
        } else if (tipo == NOTIFICA_INCLUSAO) {
            if (!ConfirmaAbandono()) return;
        }
        TDoc::TrataNotificacao(visao, tipo, aviso);
    }

    void EnviaRegistros() override {
        CursorEspera espera;
        CQHZVStatusBar::SetCorSemaforo(2);
        CQHZVFCDados* atual = this->GetDadosAtual();
        if (!atual) return;
        ResultadoGravacao resultado = GravaRegistro(*atual);
        auto aviso = std::make_unique<AvisoGravado>();
        aviso->resultado = resultado.resultado;
        aviso->numeroErro = resultado.numeroErro;
        aviso->codigoServidor = std::move(resultado.codigoServidor);
        // Duplicated after GravaRegistro so that a key assigned by the save is in the copy.
        aviso->dados = atual->Duplica();
        // The light goes back before FinalizaNotificacao, which throws on a negative result.
        CQHZVStatusBar::SetCorSemaforo(0);
        this->FinalizaNotificacao(std::move(aviso));
    }

    void SetDadosClasse(std::unique_ptr<CQHZVFCDados> dados) {
        if (!dados) return;
        std::unique_ptr<CQHZVFCDados> antigo;
        if (this->GetModoLista()) {
            // In list mode the current holder is a separate copy and the list owns the original,
            // so editing one does not alter the other.
            antigo = this->TrocaDadosAtual(dados->Duplica());
            this->GetListaRegistros().clear();
            this->GetListaRegistros().push_back(std::move(dados));
        } else {
            antigo = this->TrocaDadosAtual(std::move(dados));
        }
        if (antigo) this->TrataNotificacao(nullptr, NOTIFICA_EXIBE, nullptr);
    }

private:
    TRegistro m_registro;
};
