#pragma once
// The shortcut settings (12169) without a window: the chosen screen's rows
// of the shortcut table, the capture edit's record, the grid's selection,
// and "Alterar", "Remover", "Restaurar" and the write. A failed write is
// reported and keeps the table as edited, so the dialog stays open.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/regras/QHTrataDadosAtalho.h"
#include "vbtelas/kit/TeclaNavegacao.h"

class CQHBufferDados;

class LogicaAtalhos {
public:
    static constexpr uint32_t IDD = 12169;
    static constexpr int IDC_TELA = 13640, IDC_GRADE = 13641, IDC_TECLA = 13642,
                         IDC_ALTERAR = 13643, IDC_REMOVER = 13646, IDC_APLICAR = 13648,
                         IDC_MOSTRAR = 13820, IDC_RESTAURAR = 13821;
    static constexpr uint32_t kTeclaUsada = 490, kTeclaInvalida = 491, kNaoGravou = 739;
    // Modifier bits of a shortcut record.
    static constexpr uint8_t kShift = 1, kAlt = 2, kCtrl = 4;

    // What the capture edit does with a key-down.
    enum class Captura { Capturada, Limpa, Navegacao };
    // Letters, digits, keypad digits (as plain digits) and F1-F12 are taken
    // with the modifiers held; navigation keys go on; any other key clears.
    static Captura CapturaTecla(const TeclaNavegacao& tecla, CQHDadosAtalho* atalho);

    // Loads the table through the connection; its status.
    long Carrega(CQHBufferDados* conexoes);
    // The screen (0: none): its rows, each row without a key given its
    // default; the inputs cleared.
    void SelecionaTela(uint32_t tela);
    uint32_t GetTela() const { return m_tela; }
    T_Lista<CQHDadosAtalho>* Lista() const { return m_lista; }
    // A grid row (−1: none) goes into the capture edit and the check box.
    void SelecionaLinha(int linha);
    int GetLinha() const { return m_linha; }

    // The capture edit's record and the check box "Mostrar Atalho nos Botões".
    CQHDadosAtalho& EditAtalho() { return m_captura; }
    std::string TextoCaptura();
    bool mostraAtalho = false;

    // The warning (0: none); the selection may move to the row that holds
    // the key. The inputs are cleared in every case.
    uint32_t Alterar();
    void Remover();
    void Restaurar();

    // Writes the table. 0 done (the screen chosen again); otherwise the
    // message to show, the table kept as edited.
    struct ResultadoGravacao {
        bool gravou = false;
        uint32_t mensagem = 0;
        std::string texto;
    };
    ResultadoGravacao Gravar();

    bool PodeAlterarRemover() const { return m_linha >= 0; }
    bool PodeRestaurar() const { return m_tela != 0; }

    CQHTrataDadosAtalho& Regras() { return m_regras; }

private:
    void LimpaCampos();

    CQHTrataDadosAtalho m_regras;
    uint32_t m_tela = 0;
    T_Lista<CQHDadosAtalho>* m_lista = nullptr;
    int m_linha = -1;
    CQHDadosAtalho m_captura;
};
