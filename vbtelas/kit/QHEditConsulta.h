#pragma once
// The lookup edit's window: a CQHEdit over a ModeloEditConsulta, with the
// lookup button at its right (created at the data-access start), F4, a
// double click and the button running the lookup, the description label
// kept current, and a not-found code on a hidden tab page bringing its page
// forward. CQHEditConsultaDe<M> gives each edit its typed model.

#include <cstdint>
#include <memory>
#include <string>

#include "vbtelas/kit/ModeloEditConsulta.h"
#include "vbtelas/kit/QHEdit.h"

class CQHBotaoConsulta;

// Sent to the edit's own handlers (and up to its parent) after a look-up
// (F4, the button, a double click) changed the edit's choice: a form reacts
// to it as to a code typed and left, so that a pick never depends on the
// focus leaving the edit, which the display may not report after the
// look-up's window closes.
wxDECLARE_EVENT(EVT_QH_CONSULTA_ESCOLHIDA, wxCommandEvent);

class CQHEditConsulta : public CQHEdit {
public:
    ~CQHEditConsulta() override;

    ModeloEditConsulta& Consulta() { return static_cast<ModeloEditConsulta&>(Modelo()); }

    // The data part lives in the model.
    long Inicializa(const std::string& empresa, uint32_t usuario, int32_t sessao);
    long Finaliza() { return Consulta().Finaliza(); }
    void SetConexoes(CQHBufferDados* conexoes) { Consulta().SetConexoes(conexoes); }
    CQHBufferDados* GetConexoes() { return Consulta().GetConexoes(); }

    void SetText(const std::string& texto) override;
    void SetCriaBotao(bool cria) { Consulta().SetCriaBotao(cria); }
    void SetStatic(uint32_t idRotulo) { Consulta().SetStatic(idRotulo); }
    void SetStaticText();
    virtual void SetPosicao(uint32_t ponteiro);
    void FazConsulta();
    bool ValidaValor();
    CQHBotaoConsulta* GetBotao() const { return m_botao; }
    // The height the display draws a look-up button at (its theme's least
    // button height, often taller than the edit), measured once on a
    // button made and dropped at once: rows laid out beside one hold it.
    static int AlturaBotao(wxWindow* pai);
    // Runs a change of the model's settings and shows its outcome.
    template <class F>
    void Altera(F f) {
        Sincroniza();
        f();
        Aplica();
        MostraRotulo();
    }

    bool Enable(bool habilita = true) override;
    bool Show(bool mostra = true) override;

protected:
    CQHEditConsulta(wxWindow* pai, wxWindowID id, long estilo,
                    std::unique_ptr<ModeloEditConsulta> modelo);
    bool TeclaEspecial(uint32_t tecla) override;

private:
    void CriaBotao();
    void MostraRotulo();
    // After a lookup: focus back, label, focus on when the text changed.
    void DepoisDaConsulta(bool mudou);
    // No enabled control follows this edit in the parent's tab order.
    bool UltimoDaOrdem() const;

    CQHBotaoConsulta* m_botao = nullptr;  // a child of the parent, destroyed with the edit
};

template <class M>
class CQHEditConsultaDe : public CQHEditConsulta {
public:
    CQHEditConsultaDe(wxWindow* pai, wxWindowID id, long estilo = 0)
        : CQHEditConsulta(pai, id, estilo, std::make_unique<M>()) {}
    M& Logica() { return static_cast<M&>(Modelo()); }
    uint32_t GetPosicao(typename M::Registro* registro) {
        Sincroniza();
        return Logica().GetPosicao(registro);
    }
};
