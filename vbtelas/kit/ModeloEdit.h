#pragma once
// The typing model of the system's single-line edit: text (Windows-1252
// bytes), selection, limit and the Windows edit styles, with the clipboard
// keys, the paste filter, the case conversion of the selection and the
// control's own default handling of keys and characters. The wx edits only
// feed events in and show the result; tests drive the model alone.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/QHControleComandosBase.h"

// Win32 messages (WM_KEYDOWN with the shortcut tables) and the virtual keys
// the edits compare.
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t VK_BACK = 0x08;
inline constexpr uint32_t VK_END = 0x23;
inline constexpr uint32_t VK_HOME = 0x24;
inline constexpr uint32_t VK_LEFT = 0x25;
inline constexpr uint32_t VK_UP = 0x26;
inline constexpr uint32_t VK_RIGHT = 0x27;
inline constexpr uint32_t VK_DOWN = 0x28;
inline constexpr uint32_t VK_INSERT = 0x2D;
inline constexpr uint32_t VK_DELETE = 0x2E;
inline constexpr uint32_t VK_F4 = 0x73;
inline constexpr uint32_t VK_F11 = 0x7A;

// Where the focus goes when it leaves an edit.
enum class DestinoFoco {
    Nenhum,    // no window of the program
    Pai,       // the edit's own parent
    Cancelar,  // a control captioned "Cancelar" or the parent's IDCANCEL
    Outro,
};

// What the edit does when the focus leaves it.
struct ResultadoFoco {
    bool avisaPai = true;    // the parent hears of the focus loss
    bool manterFoco = false; // the focus goes back to the edit, text selected
    int32_t mensagem = 0;    // a numbered warning to show (0 none)
    std::string texto;       // a warning text to show (empty none)
};

// What a clipboard key asks for.
enum class AcaoClipboard { Nenhuma, Copiar, Colar, Recortar };

class ModeloEdit {
public:
    ModeloEdit() = default;
    virtual ~ModeloEdit() = default;

    // Window text and selection as the control holds them; SetTextoJanela
    // is the plain window-text change (caret at 0, no check).
    const std::string& GetText() const { return m_texto; }
    void SetTextoJanela(const std::string& texto);
    // The base SetText: shows the text unchanged.
    void SetTextBase(const std::string& texto) { SetTextoJanela(texto); }
    int Inicio() const { return m_inicio; }
    int Fim() const { return m_fim; }
    // Clamped to the text; a reversed pair is put in order.
    void SetSelecao(int inicio, int fim);
    void SelecionaTudo() { SetSelecao(0, -1); }
    std::string TextoSelecionado() const;

    // Styles and limits of the control.
    bool somenteLeitura = false;  // ES_READONLY
    bool somenteDigitos = false;  // ES_NUMBER
    bool maiusculas = false;      // ES_UPPERCASE
    bool minusculas = false;      // ES_LOWERCASE
    int limite = 30000;           // EM_LIMITTEXT (the Windows default)
    bool janelaExiste = false;    // the adapters set it once their window exists
    bool temFoco = false;

    // Changes reported to the parent (EN_CHANGE) by the keyboard edits.
    int AvisosMudanca() const { return m_avisos; }

    // The clipboard keys, looked at before a key-down reaches the control.
    static AcaoClipboard ClassificaTeclaClipboard(uint32_t tecla, bool shift, bool ctrl, bool alt);
    // Inserts a text at the selection (the paste hook of the derived edits).
    virtual void OnColar(std::string texto);
    // A paste: nothing on a read-only edit, else OnColar.
    void Colar(const std::string& texto);
    // A cut (WM_CUT): true with the text for the clipboard.
    virtual bool Recortar(std::string& paraClipboard);

    // Key-down: true when the control's default handling follows (the
    // caller then runs PadraoTecla; keyboard edits decide in ProcessKeys).
    virtual bool TeclaPressionada(uint32_t tecla, bool shift, bool ctrl);
    // Character: true when the default handling follows.
    virtual bool Caractere(uint32_t caractere);
    // Focus gained: mouse says whether a mouse button was down.
    virtual void GanhaFoco(bool mouse);
    // Focus lost; tab: the Tab key is held down.
    virtual ResultadoFoco PerdeFoco(DestinoFoco /*destino*/, bool /*tab*/) {
        temFoco = false;
        return {};
    }
    // Takes the control's text and selection as they are now.
    void Sincroniza(const std::string& texto, int inicio, int fim) {
        m_texto = texto;
        SetSelecao(inicio, fim);
    }

    // The control's own handling, as the Windows edit would do it.
    void PadraoTecla(uint32_t tecla, bool shift);
    void PadraoCaractere(uint32_t caractere);

protected:
    // Ctrl+U: Shift upper-cases the selection, else lower-cases it.
    void MudaCaixaSelecao(bool maiuscula);
    // Replaces the selection, caret after the inserted text.
    void SubstituiSelecao(const std::string& texto);
    void ContaMudanca() { ++m_avisos; }

    std::string m_texto;
    int m_inicio = 0;
    int m_fim = 0;

private:
    int m_avisos = 0;
};
