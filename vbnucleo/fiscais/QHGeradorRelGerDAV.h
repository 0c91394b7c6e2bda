#pragma once
// CQHGeradorRelGerDAV: the management report of a DAV or DAV-OS that the
// coupon emission engine prints: legal notice, title, number and client,
// for a DAV-OS the object under repair and the DAVs it replaces, items and
// totals, in 48 columns. The engine copies the DAV into a non-fiscal coupon
// record first. Reads brands, models, equipment, products and replaced DAVs
// through its data connection.

#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/fiscais/QHGeradorRelGer.h"

class CQHDadosCupomNaoFiscal;
class CQHDadosPVDAVInfoOS;

class CQHGeradorRelGerDAV : public CQHBaseParaRotinas, public CQHGeradorRelGer {
public:
    CQHGeradorRelGerDAV() = default;
    CQHGeradorRelGerDAV(const CQHGeradorRelGerDAV&) = default;
    CQHGeradorRelGerDAV& operator=(const CQHGeradorRelGerDAV&) = default;
    ~CQHGeradorRelGerDAV() override = default;

    // Empties the list and fills it; false when the DAV-OS part cannot read
    // its data (the list keeps what was added, the connection's error
    // record holds the cause).
    bool GerarRelatorio(const CQHDadosCupomNaoFiscal& documento, std::vector<std::string>& linhas);

    // The 48-column item line: the description (cut, "-CANCELADO" kept) and
    // the two right-aligned columns; no line end.
    static std::string GetLinhaItem(const std::string& descricao, CY quantidade, CY valor,
                                    BYTE situacao);
    static std::string GetLinhaItem(const std::string& descricao, const std::string& quantidade,
                                    const std::string& valor, bool cancelado);

protected:
    long OnInicializa() override { return 0; }

private:
    bool AdicionaInformacoesDAVOS(const CQHDadosPVDAVInfoOS& info,
                                  std::vector<std::string>& linhas);
};
