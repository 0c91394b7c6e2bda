/*
 * Runs a report through the generator protocol: GeraRelatorio opens the generator, ExecutaGerador
 * reads the configuration and has the derived report fetch its data, and the generator is then
 * finalised. Records travel in one of two ways, chosen by m_registrosPorIndice: BuscaDados pushes
 * each one through AdicionaRegistro, or it only loads them and AdicionaRegistros walks them by
 * index. Both ways share the line counters and the flags that decide when a text is followed by
 * its column description. SetParametros must come before GeraRelatorio, which does not reset the
 * open-line state itself.
 */
#include "vbnucleo/fiscais/QHRelatorioBase.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/TextoFiscal.h"
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosUsuario.h"

CQHRelatorioBase::CQHRelatorioBase() { SetBaseLocal(false); }

CQHRelatorioBase::~CQHRelatorioBase() { Finaliza(); }

long CQHRelatorioBase::SetParametros(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                     const std::string& relatorioSelecionado) {
    if (!EstaInicializado()) return E_FAIL;
    m_nomeArquivo = nomeArquivo;
    m_nomeEmpresa = nomeEmpresa;
    m_relatorioSelecionado = relatorioSelecionado;
    m_modulo = GetCodigoSistema();
    m_descreverCampos = true;
    m_descreverCamposSubordinados = true;
    m_utilizaLinhaSubordinada = true;
    // Index mode is the default; a report that pushes its records has to clear this in BuscaDados,
    // before ExecutaGerador looks at it.
    m_registrosPorIndice = true;
    m_linhaSubordinada = false;
    m_linhaAberta = false;
    m_linhaAtual = 0;
    return 0;
}

long CQHRelatorioBase::GeraRelatorio(const CQHDadosRegBase* filtro) {
    CQHDadosUsuario usuario;
    // Read before the generator is opened, so a failure here can return at once with nothing to
    // finalise.
    if (const long status = GetConexoes()->LeUsuario(GetUsuario(), &usuario); status < 0)
        return status;
    // Only the pointer is kept, so the caller's filter must outlive the run. Filtro<F> casts it
    // without a check, so F must be the type really passed.
    m_filtroRelatorio = filtro;
    m_descreverCampos = true;
    m_descreverCamposSubordinados = true;
    m_quantidadeRegistros = 0;

    // The record's text fields keep at most their width less one byte.
    CQHVQDadosInicializaGerador inicializa;
    inicializa.SetNumeroSessao(GetNumeroSessao());
    // Only the low 16 bits survive: 0x12345 is sent as 0x2345.
    inicializa.SetPonteiroUsuario(static_cast<uint16_t>(usuario.GetPonteiroVelmoUsuario()));
    inicializa.SetEmpresa(GetEmpresa());
    inicializa.SetModulo(m_modulo);
    inicializa.SetComponente(GetCodigoRelatorio());
    inicializa.SetNomeEmpresa(m_nomeEmpresa);
    inicializa.SetNomeArquivo(m_nomeArquivo);
    inicializa.SetRelatorioSelecionado(m_relatorioSelecionado);
    // Any non-zero answer ends the run here, positive ones included, whereas the later steps stop
    // only on negative ones.
    if (const long status = GetConexoes()->InicializaGerador(&inicializa); status != 0)
        return status;

    // The generator is open from here on: it is always finalised, and the
    // first failure is the answer.
    const long status = ExecutaGerador();
    const long finaliza = Comando(FinalizaGerador);
    if (status < 0) return status;
    if (finaliza < 0) return finaliza;
    // Zero records turn a successful run into kSemDados; failures have already been returned
    // above, so they are never hidden by it.
    return m_quantidadeRegistros > 0 ? finaliza : kSemDados;
}

long CQHRelatorioBase::ExecutaGerador() {
    CQHVQDadosConfiguracaoGerador configuracao;
    if (const long status = GetConexoes()->GetConfiguracaoGerador(&configuracao); status < 0)
        return status;
    m_quantidadeCampos = static_cast<uint16_t>(configuracao.GetQuantCampos());
    m_utilizaLinhaSubordinada = configuracao.GetUtilizaLinhaSubordinada();
    m_linhaAtual = 0;
    // Cleared before BuscaDados because that is where a report with subordinate fields sets it.
    m_possuiCampoSubordinado = false;

    if (const long status = BuscaDados(); status < 0) return status;
    // Tested only after BuscaDados, which may have changed the mode.
    if (m_registrosPorIndice) {
        OnPreparaRegistros();
        if (const long status = AdicionaRegistros(); status < 0) return status;
    } else if (m_linhaAberta) {
        // AdicionaRegistro closes a main line only when the next one arrives, so the last line is
        // still open here and must be closed before the conclusion.
        if (const long status = Comando(FechaLinha); status < 0) return status;
        m_descreverCampos = false;
        m_linhaAberta = false;
    }
    if (configuracao.GetTipoDemonstrarFiltros() != 0) {
        if (const long status = DemonstraFiltros(); status < 0) return status;
    }
    // With no record the conclusion is not sent; GeraRelatorio still finalises and answers
    // kSemDados.
    if (m_quantidadeRegistros > 0) return Comando(ConcluiRelatorio);
    return 0;
}

long CQHRelatorioBase::AdicionaDetalhe(uint16_t codigo, uint16_t tipo, uint16_t largura) {
    CQHVQDadosAdicionaDetalheGerador detalhe;
    detalhe.SetCodigoCampo(codigo);
    detalhe.SetTipoCampo(tipo);
    detalhe.SetTamanho(largura);
    detalhe.SetRepetirLinha(false);
    const long status = GetConexoes()->AdicionaDetalheGerador(&detalhe);
    // Positive answers are folded into 0, so callers see either a failure or 0.
    return status < 0 ? status : 0;
}

// E_NOTIMPL is negative, so a report that does not override this ends in ExecutaGerador. The field
// methods below differ: their callers here ignore the answer, and the default simply sends no
// text.
long CQHRelatorioBase::BuscaDados() { return E_NOTIMPL; }

long CQHRelatorioBase::AdicionaCampo(uint16_t, int32_t) { return E_NOTIMPL; }

long CQHRelatorioBase::AdicionaCampoSubordinado(uint16_t, int32_t) { return E_NOTIMPL; }

void CQHRelatorioBase::AdicionaString(uint16_t codigo, const std::string& texto, uint16_t largura) {
    // As fiscal text: a stored name cannot cut the report's lines or columns.
    GetConexoes()->AdicionaStringGerador(CTextoFiscal::Campo(texto, '\t'), largura);
    // The description follows its text, one for each text sent while the flag is on, so a field
    // method that sends nothing also leaves its column undescribed.
    if (m_descreverCampos) AdicionaDetalhe(codigo, TipoCampo(codigo), largura);
}

long CQHRelatorioBase::AdicionaVazio(uint16_t codigo) {
    AdicionaString(codigo, std::string(), 1);
    return 0;
}

long CQHRelatorioBase::CampoEscolhido(uint16_t indice, uint16_t* codigo) {
    *codigo = 0;
    return GetConexoes()->GetCampoEscolhidoGerador(indice, codigo);
}

// A failed question still adds an entry, so position i stays that of chosen field i. The field
// count comes from the configuration read in ExecutaGerador; on a fresh object the list is empty.
std::vector<uint16_t> CQHRelatorioBase::CamposEscolhidos() {
    std::vector<uint16_t> codigos;
    for (uint16_t i = 0; i < m_quantidadeCampos; ++i) {
        uint16_t codigo = 0;
        CampoEscolhido(i, &codigo);
        codigos.push_back(codigo);
    }
    return codigos;
}

// Inside the class this method hides the enum of the same name; the enumerators remain usable and
// convert to uint32_t.
long CQHRelatorioBase::Comando(uint32_t comando) {
    return GetConexoes()->ExecutaComandoGerador(comando);
}

long CQHRelatorioBase::AdicionaRegistro() {
    // Counted before anything is sent, so a subordinate record that sends nothing below still
    // keeps the run from answering kSemDados.
    ++m_quantidadeRegistros;
    if (!m_linhaSubordinada) {
        // A main line is left open after its fields so that the subordinate rows that follow fall
        // inside it; the next main record closes it.
        if (m_linhaAberta) {
            if (const long status = Comando(FechaLinha); status < 0) return status;
            // Only the first main line describes its columns.
            m_descreverCampos = false;
            m_linhaAberta = false;
        }
        long status = Comando(AbreLinha);
        if (status < 0) return status;
        m_linhaAberta = true;
        for (uint16_t i = 0; i < m_quantidadeCampos; ++i) {
            uint16_t codigo = 0;
            status = CampoEscolhido(i, &codigo);
            if (status < 0) return status;
            if (EhCampoSubordinado(codigo)) {
                AdicionaCampoSubordinado(codigo, m_linhaAtual);
            } else {
                // This method does not advance m_linhaAtual, so a pushing report must take its
                // values from its own current record, not from the line argument.
                AdicionaCampo(codigo, m_linhaAtual);
            }
        }
        return status;
    }
    if (!m_linhaAberta || !m_utilizaLinhaSubordinada || !m_possuiCampoSubordinado) return 0;
    // Descriptions went off with the first main line or may still be on; the first subordinate row
    // needs them on either way, and its success switches both flags off.
    if (m_descreverCamposSubordinados) m_descreverCampos = true;
    if (const long status = Comando(AbreLinhaSubordinada); status < 0) return status;
    for (uint16_t i = 0; i < m_quantidadeCampos; ++i) {
        uint16_t codigo = 0;
        if (const long status = CampoEscolhido(i, &codigo); status < 0) return status;
        AdicionaCampoSubordinado(codigo, m_linhaAtual);
    }
    const long status = Comando(FechaLinhaSubordinada);
    if (status >= 0) {
        m_descreverCampos = false;
        m_descreverCamposSubordinados = false;
    }
    return status;
}

long CQHRelatorioBase::AdicionaRegistros() {
    // Replaces any count so far: in index mode the report's own total bounds the walk, subordinate
    // records included.
    m_quantidadeRegistros = GetQuantidadeRegistros();
    long status = 0;
    while (m_linhaAtual < m_quantidadeRegistros) {
        if ((status = Comando(AbreLinha)) < 0) return status;
        for (uint16_t i = 0; i < m_quantidadeCampos; ++i) {
            uint16_t codigo = 0;
            if ((status = CampoEscolhido(i, &codigo)) < 0) return status;
            if (EhCampoSubordinado(codigo)) {
                AdicionaCampoSubordinado(codigo, m_linhaAtual);
            } else {
                AdicionaCampo(codigo, m_linhaAtual);
            }
        }
        // Advanced before the subordinate rows, which start at the next record. With a main record
        // 0 followed by subordinates 1 and 2, the inner loop consumes both and the outer one
        // resumes at 3.
        ++m_linhaAtual;
        if (m_utilizaLinhaSubordinada && m_possuiCampoSubordinado) {
            // If no subordinate row follows, closing the line turns descriptions off again, while
            // the subordinate flag stays on for the first row that does appear.
            if (m_descreverCamposSubordinados) m_descreverCampos = true;
            if ((status = AdicionaLinhasSubordinadas()) < 0) return status;
        }
        if ((status = Comando(FechaLinha)) < 0) return status;
        m_descreverCampos = false;
    }
    return status;
}

long CQHRelatorioBase::AdicionaLinhasSubordinadas() {
    long status = 0;
    // The bound is tested first, so the report is never asked about a record past the end.
    while (m_linhaAtual < m_quantidadeRegistros && ExisteLinhaSubordinada(m_linhaAtual)) {
        CQHVQDadosConfiguracaoGerador configuracao;
        if ((status = GetConexoes()->GetConfiguracaoGerador(&configuracao)) < 0) return status;
        if ((status = Comando(AbreLinhaSubordinada)) < 0) return status;
        for (int32_t i = 0; i < configuracao.GetQuantCampos(); ++i) {
            uint16_t codigo = 0;
            if ((status = CampoEscolhido(static_cast<uint16_t>(i), &codigo)) < 0) return status;
            AdicionaCampoSubordinado(codigo, m_linhaAtual);
        }
        if ((status = Comando(FechaLinhaSubordinada)) < 0) return status;
        ++m_linhaAtual;
        m_descreverCampos = false;
        m_descreverCamposSubordinados = false;
    }
    return status;
}

long CQHRelatorioBase::BuscaPosicoesCupom(const _REG_QH_FILTRO_CUPOMPS& filtro,
                                          std::vector<_REG_QH_POSICAO_CUPOMPS>* posicoes) {
    posicoes->clear();
    _REG_QH_LISTA_POSICAO_CUPOMPS lista{};
    const long status = GetConexoes()->BuscaPonteirosCupomFiscal(filtro, &lista);
    // Copied before the list is released; on a failure or a null list the result stays empty, and
    // the release happens in every case.
    if (status >= 0 && lista.Lista != nullptr)
        posicoes->assign(lista.Lista, lista.Lista + lista.Quantidade);
    LiberaLista(&lista);
    return status;
}

long CQHRelatorioBase::LeCupom(CCursorCupomFiscal& cursor,
                               const std::vector<_REG_QH_POSICAO_CUPOMPS>& posicoes, size_t i,
                               const CQHDadosCupom** cupom) {
    const long status = cursor.Le(GetConexoes(), static_cast<uint32_t>(posicoes.size()),
                                  posicoes.data(), static_cast<uint32_t>(i), cupom);
    return status == CCursorCupomFiscal::kSemCupom ? 0 : status;
}
