#pragma once
// The import of registers (12103) without a window: the thirteen tables
// with their bits and last-update labels, "Marcar Todos", and the import
// through the data facade, stamped only when it really ran. A warning from
// the facade (a local connection that offers no import, 307) is shown and
// stamps nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/cadastros/ValoresControles.h"

class CQHBufferDados;

class LogicaImportarRegistros {
public:
    static constexpr uint32_t IDD = 12103;
    static constexpr int IDC_MARCAR_TODOS = 13024, IDC_EQUIPAMENTOS = 13025,
                         IDC_ROTULO_EQUIPAMENTOS = 13026;
    static constexpr uint32_t kNadaMarcado = 638, kFalhou = 14, kImportado = 15;

    struct Tabela {
        int caixa;
        const char* texto;
        int rotulo;
        uint32_t bit;
    };
    static const std::vector<Tabela>& Tabelas();

    // The labels from the master record (read unchecked: an unreadable
    // record shows every label empty) and the Manuvel module.
    void Mostra(const CQHDadosMestre& mestre, bool possuiManuvel);
    void MarcarTodos();

    // What OK does: nothing marked (638, stays); a failed import (its own
    // text in the error's kind, or 14; stays); a warning (its message,
    // stays, nothing stamped); done (stamped, 15, closes).
    struct Resultado {
        bool fecha = false;
        uint32_t mensagem = 0;
        std::string texto;  // the error's own text, when it carries one
        uint8_t tipo = 0;   // its kind (CQHDadosErro)
        long status = 0;    // of the stamping, when it ran
    };
    Resultado Importa(CQHBufferDados* conexoes);

    uint32_t BitsMarcados() const;
    ValoresControles& Valores() { return m_valores; }

private:
    ValoresControles m_valores;
    bool m_manuvel = false;
};
