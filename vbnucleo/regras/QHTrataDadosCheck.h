#pragma once
// CQHTrataDadosCheck: asks for the data-file check of the company's base and
// keeps its message lines, then writes them as a text report in the
// company's folder of electronic files.

#include <memory>
#include <string>

#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/regras/QHTrataDados.h"

class CQHTrataDadosCheck : public CQHTrataDados {
public:
    CQHTrataDadosCheck();
    // A copy gets its own copy of the message lines.
    CQHTrataDadosCheck(const CQHTrataDadosCheck& outro);
    CQHTrataDadosCheck& operator=(const CQHTrataDadosCheck& outro);
    ~CQHTrataDadosCheck() override;

    // True when some of the seven groups is chosen; otherwise warning 728,
    // field 1, added to the connection's error record as it stands.
    bool ValidaFitro(const _REG_QH_FILTRO_CHECKPS& filtro);
    // The facade's status; the list holds the check's lines.
    long ExecutaCheck(const _REG_QH_FILTRO_CHECKPS& filtro);
    // Writes "<installation>/Arquivos-Eletronicos/<company>/
    // VbPivo_CHECK_DDMMYYYYHHMMSS.txt" whole (or not at all) and gives its
    // path; false when the company code or any write fails. The temporary
    // files of reports that checks begun before this one left (killed while
    // writing) are removed first.
    bool Gravar(std::string* caminho);

    const T_Lista<CQHDadosTipoMensagem>& GetMensagens() const { return *m_mensagens; }

private:
    std::unique_ptr<T_Lista<CQHDadosTipoMensagem>> m_mensagens;
    // When the last check began (ns since the epoch).
    int64_t m_inicioExecucao = 0;
};
