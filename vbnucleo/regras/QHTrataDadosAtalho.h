#pragma once
// CQHTrataDadosAtalho: the shortcut table of the settings dialog. Loads one
// row per screen and command (stored keys over blank rows), hands out a
// screen's rows for editing in place and writes the table back. Copies share
// the screens' lists.

#include <cstdint>

#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/registros/T_MapaPtr.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosAtalho : public CQHTrataDados {
public:
    CQHTrataDadosAtalho() = default;
    CQHTrataDadosAtalho(const CQHTrataDadosAtalho& outro) = default;
    CQHTrataDadosAtalho& operator=(const CQHTrataDadosAtalho& outro) = default;
    ~CQHTrataDadosAtalho() override;

    // Blank rows for every screen's commands, then the stored rows over them.
    // A failed read keeps the blank rows and answers its status.
    long CarregarTabelaAtalhos();
    // The screen's rows, or null; valid until the next load or Limpar.
    T_Lista<CQHDadosAtalho>* GetAtalhosTela(uint32_t tela);
    // Writes the rows that have a key or were stored before, then reloads.
    // A back end that does not offer the write (a warning) answers E_NOTIMPL
    // with the warning kept and the table left as edited.
    long GravarTabelaAtalhos();
    void Limpar();

private:
    T_MapaPtr<uint32_t, T_Lista<CQHDadosAtalho>> m_tabela;
};
