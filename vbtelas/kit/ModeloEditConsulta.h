#pragma once
// The logic of a lookup edit: the code of a master-data record typed or
// chosen in a lookup dialog, checked when the focus leaves, described in a
// label beside it. Holds the validation state and the edit's data access
// (company, user, session and the shared CQHBufferDados). A subclass says
// what a code means (Existe, GetStaticText, MandaMensagem, OnConsulta,
// SetPosicao); the wx edit (CQHEditConsulta) only feeds events in.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/ModeloEdit.h"

class ModeloEditConsulta : public ModeloEdit, public CQHBaseParaRotinas {
public:
    enum Estado : uint32_t { Encontrado = 0, NaoEncontrado = 1, Alterado = 2, Vazio = 3 };

    ModeloEditConsulta() = default;
    ~ModeloEditConsulta() override;

    // The hooks of each edit.
    virtual void OnConsulta() = 0;
    virtual bool Existe(const std::string& texto) = 0;
    virtual std::string GetStaticText() = 0;
    virtual void MandaMensagem() = 0;
    // 0 empties the edit; otherwise the record is read and its code shown.
    virtual void SetPosicao(uint32_t ponteiro) = 0;

    // Shows the text as changed and validates it at once (the label follows).
    virtual void SetText(const std::string& texto);
    void SetCriaBotao(bool cria) { m_criaBotao = cria; }
    bool GetCriaBotao() const { return m_criaBotao; }
    void SetStatic(uint32_t idRotulo) { m_idRotulo = idRotulo; }
    uint32_t GetStatic() const { return m_idRotulo; }
    // With a label: validates a changed text, then takes GetStaticText.
    void SetStaticText();
    const std::string& GetTextoRotulo() const { return m_textoRotulo; }

    // The lookup; true when it changed the text (compared without regard to
    // case), so that the focus moves on. Nothing on a read-only edit.
    virtual bool FazConsulta();
    virtual bool ValidaValor();
    uint32_t GetEstado() const { return m_estado; }
    bool Consultando() const { return m_consultando; }
    // The user changed the control's text (EN_UPDATE).
    void TextoAlterado() { m_estado = Alterado; }

    // F4 runs the lookup (true from F4Consultou when the text changed).
    bool TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) override;
    bool Caractere(uint32_t caractere) override;
    void OnColar(std::string texto) override;
    bool Recortar(std::string& paraClipboard) override;
    bool F4Consultou() const { return m_mudouNaConsulta; }
    // A double click: as F4; true when the text changed.
    bool DuploClique();
    // The whole text is selected, also after a mouse click.
    void GanhaFoco(bool mouse) override;
    ResultadoFoco PerdeFoco(DestinoFoco destino, bool tab) override;
    // The window's side, set by the adapter: whether the edit shows (false
    // on a tab page not shown; unset: shown), and bringing its page forward.
    std::function<bool()> estaVisivel;
    std::function<void()> mostraPasta;

protected:
    long OnInicializa() override;
    // The edit's text limit, set at the data-access start.
    virtual int LimiteTexto() const = 0;
    void SetEstado(uint32_t estado) { m_estado = estado; }

    // The fatal-error report of a failed data call (does not return).
    [[noreturn]] void ReportaFalha(long status, int32_t numero, const char* fonte, int32_t linha);
    // Opens the lookup dialog with the edit's company, user, session and
    // connection: its result (IDOK, IDCANCEL), 0 when none is registered.
    // A maker that could not start the dialog ends in the fatal report.
    int AbreConsulta(uint32_t idDialogo, ConsultaTela& consulta);

private:
    uint32_t m_estado = Vazio;
    uint32_t m_idRotulo = 0;
    bool m_consultando = false;
    bool m_criaBotao = true;
    bool m_mudouNaConsulta = false;
    std::string m_textoRotulo;
};
