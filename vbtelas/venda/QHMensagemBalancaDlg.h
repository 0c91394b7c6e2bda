#pragma once
// Scale message (dialog 12202 "Mensagem Balança"): the scale could not be
// read; "Nova Leitura", "Informar" (weight entry 12203, by right or a
// supervisor's authorisation) or "Cancelar (ESC)". Enter does nothing.

#include <memory>
#include <string>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloMensagemBalanca.h"

class CQHControleEmissaoCupomFiscal;

class CQHMensagemBalancaDlg : public CQHDialogEx {
public:
    explicit CQHMensagemBalancaDlg(wxWindow* pai = nullptr);
    ~CQHMensagemBalancaDlg() override;

    void SetTextoErro(const std::string& texto) { m_textoErro = texto; }
    void SetModelo(std::unique_ptr<ModeloMensagemBalanca> modelo);
    ModeloMensagemBalanca* GetModelo() { return m_modelo.get(); }

    long AssociaComandos(CQHControleComandosBase* comandos) override;
    bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }

    // Runs the message over the engine; the engine's loop takes the answer.
    static CQHTelaEmissaoCupom::RespostaBalanca Executa(CQHControleEmissaoCupomFiscal& motor,
                                                        CQHTelaEmissaoCupom& tela,
                                                        const std::string& texto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnNovaLeitura();
    void OnInformar();

    std::string m_textoErro;
    std::unique_ptr<ModeloMensagemBalanca> m_modelo;
    wxFont m_fonteErro;
    wxFont m_fonteRotulo;
    wxFont m_fonteBotao;
};
